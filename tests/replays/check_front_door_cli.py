# --new-game and --load from the command line: a name the name entry refuses, or a save that is not there,
# stops with exit code 2 and the reason; a good name lands on the tutorial with the name and the options.
import json, os, shutil, subprocess, sys


def lancer(zorlin, travail, nom, *options):
    donnees = os.path.join(travail, nom + '.data')
    shutil.rmtree(donnees, ignore_errors=True)
    etat = os.path.join(travail, nom + '.state.json')
    commande = [zorlin, '--headless', '--data-dir', donnees, '--frames', '5', '--dump-state', etat, *options]
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    fini = subprocess.run(commande, capture_output=True, text=True, env=env, timeout=120)
    return fini, etat


def main():
    zorlin, travail = sys.argv[1:3]
    os.makedirs(travail, exist_ok=True)
    fautes = []
    for nom, options, raison in [('cli_bad_name', ['--new-game', '../X'], '--new-game'),
                                 ('cli_blank_name', ['--new-game', '   '], '--new-game'),
                                 ('cli_no_save', ['--load', 'NOBODY'], 'cannot be read')]:
        fini, _ = lancer(zorlin, travail, nom, *options)
        if fini.returncode != 2 or raison not in fini.stderr:
            fautes.append(f'{options}: exit {fini.returncode}, stderr {fini.stderr.strip()!r}')
    fini, chemin = lancer(zorlin, travail, 'cli_new_game', '--new-game', 'HOLMWICK')
    if fini.returncode != 0:
        fautes.append(f'--new-game HOLMWICK: exit {fini.returncode}: {fini.stderr.strip()}')
    else:
        etat = json.load(open(chemin))
        attendu = {'activeStage': 'howToPlay', 'playerName': 'HOLMWICK', 'aEpee3': True}
        for cle, valeur in attendu.items():
            if etat.get(cle) != valeur:
                fautes.append(f'--new-game HOLMWICK: {cle} is {etat.get(cle)!r}, expected {valeur!r}')
    for faute in fautes:
        print(faute)
    sys.exit(1 if fautes else 0)


if __name__ == '__main__':
    main()
