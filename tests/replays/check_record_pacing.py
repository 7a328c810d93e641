#!/usr/bin/env python3
# A run recorded with the tick of a 60 Hz display (16.67 ms) plays back headless at 16 ms to the same run:
# the recording's ticks are the game's own, not the clock's milliseconds divided by 16.
# Usage: check_record_pacing.py ZORLIN FIXTURES_DIR REPLAY WORK_DIR
import json, os, subprocess, sys

zorlin, fixtures, replay, travail = sys.argv[1:5]
os.makedirs(travail, exist_ok=True)
env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
FRAMES = '340'


def jouer(nom, source, *extra):
    sortie = os.path.join(travail, nom + '.state.json')
    commande = [zorlin, '--headless', '--data-dir', os.path.join(travail, nom + '.data'), '--resources', fixtures,
                '--level', 'fx_plat', '--frames', FRAMES, '--replay', source, '--dump-state', sortie,
                '--give', 'aSuperBottes=1', *extra]
    run = subprocess.run(commande, env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f'{" ".join(commande)}\nexit {run.returncode}\n{run.stdout}{run.stderr}')
    with open(sortie) as f:
        return json.load(f)


def evenements(chemin):
    with open(chemin) as f:
        return [l.split() for l in f if l.strip() and not l.lstrip().startswith('#')]


enregistre = os.path.join(travail, 'pacing_60hz.replay')
fenetre = jouer('pacing_60hz', replay, '--tick-period', '16.6667', '--record', enregistre)
rejoue = jouer('pacing_16ms', enregistre)

echecs = []
if evenements(enregistre) != evenements(replay):
    echecs.append(f'recorded ticks differ:\n  played   {evenements(replay)}\n  recorded {evenements(enregistre)}')
for cle in ('joueur', 'layNiveau', 'vitesseX', 'vitesseY', 'direction', 'sautEnCours'):
    if fenetre[cle] != rejoue[cle]:
        echecs.append(f'{cle}: at 16.67 ms {fenetre[cle]}, played back at 16 ms {rejoue[cle]}')
if fenetre['joueur']['x'] == 320 and fenetre['layNiveau']['x'] == 0:
    echecs.append('the hero never left his start: the replay proves nothing')
if echecs:
    sys.exit('\n'.join(echecs))
print('recorded at 16.67 ms, played back at 16 ms: same ticks, same hero')
