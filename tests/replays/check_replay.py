#!/usr/bin/env python3
# Runs one replay case headless and checks the state dump against the case's expected values.
# Usage: check_replay.py ZORLIN FIXTURES_DIR CASE.expect WORK_DIR
#
# A case file holds directives and checks, one a line ("#" starts a comment):
#   level NAME (none: the run starts at the front door) | frames N | replay FILE (default: CASE.replay
#   beside the case) | give KEY=VALUE | difficulty 0|1|2 | seed N | window WxH
#   save NAME FILE (a saved game: FILE, the plain document beside the case, is scrambled into the run's
#   per-user folder as NAME's save and the run starts with --load NAME)
#   <key.path> <op> <value>   with op one of == != < <= > >= ~= (~= : within 0.01), value a JSON literal;
#   path parts are object keys or list indices ("level.plane1.recPlateforme.1.y").
import json, os, shutil, subprocess, sys

OPS = {
    '==': lambda a, b: a == b, '!=': lambda a, b: a != b, '<': lambda a, b: a < b, '<=': lambda a, b: a <= b,
    '>': lambda a, b: a > b, '>=': lambda a, b: a >= b, '~=': lambda a, b: abs(a - b) <= 0.01,
}


def lire_cas(chemin):
    cas = {'give': [], 'checks': [], 'replay': os.path.splitext(chemin)[0] + '.replay'}
    with open(chemin) as f:
        for numero, ligne in enumerate(f, 1):
            ligne = ligne.split('#', 1)[0].strip()
            if not ligne:
                continue
            mots = ligne.split(None, 2)
            if mots[0] in ('level', 'frames', 'difficulty', 'seed', 'window'):
                cas[mots[0]] = mots[1]
            elif mots[0] == 'replay':
                cas['replay'] = os.path.join(os.path.dirname(chemin), mots[1])
            elif mots[0] == 'give':
                cas['give'].append(mots[1])
            elif mots[0] == 'save' and len(mots) == 3:
                cas['save'] = (mots[1], os.path.join(os.path.dirname(chemin), mots[2]))
            elif len(mots) == 3 and mots[1] in OPS:
                cas['checks'].append((numero, mots[0], mots[1], json.loads(mots[2])))
            else:
                sys.exit(f'{chemin}:{numero}: cannot read "{ligne}"')
    for requis in ('frames',):
        if requis not in cas:
            sys.exit(f'{chemin}: no "{requis}" line')
    return cas


def ecrire_sauvegarde(donnees, nom, document):
    """The game's scrambling: the text's UTF-16 units from last to first, each as the decimal of unit + 389
    followed by a filler, then CR LF. The document's lines end with CR LF as the game writes them."""
    with open(document) as f:
        texte = ''.join(ligne.rstrip('\n') + '\r\n' for ligne in f)
    unites = texte.encode('utf-16-le')
    codes = [int.from_bytes(unites[i:i + 2], 'little') for i in range(0, len(unites), 2)]
    os.makedirs(os.path.join(donnees, 'saves'), exist_ok=True)
    with open(os.path.join(donnees, 'saves', nom + '.save'), 'w', newline='') as f:
        f.write(''.join(f'{code + 389}#' for code in reversed(codes)) + '\r\n')


def valeur(etat, chemin):
    for partie in chemin.split('.'):
        if isinstance(etat, list):
            etat = etat[int(partie)]
        elif isinstance(etat, dict) and partie in etat:
            etat = etat[partie]
        else:
            raise KeyError(chemin)
    return etat


def main():
    zorlin, fixtures, chemin_cas, travail = sys.argv[1:5]
    cas = lire_cas(chemin_cas)
    nom = os.path.splitext(os.path.basename(chemin_cas))[0]
    os.makedirs(travail, exist_ok=True)
    sortie = os.path.join(travail, nom + '.state.json')
    if os.path.exists(sortie):
        os.remove(sortie)
    donnees = os.path.join(travail, nom + '.data')
    shutil.rmtree(donnees, ignore_errors=True)   # every run starts on a fresh per-user folder
    commande = [zorlin, '--headless', '--data-dir', donnees, '--resources', fixtures,
                '--frames', cas['frames'], '--dump-state', sortie]
    if 'level' in cas:
        commande += ['--level', cas['level']]
    if 'save' in cas:
        ecrire_sauvegarde(donnees, *cas['save'])
        commande += ['--load', cas['save'][0]]
    if os.path.exists(cas['replay']):
        commande += ['--replay', cas['replay']]
    for don in cas['give']:
        commande += ['--give', don]
    for option in ('difficulty', 'seed', 'window'):
        if option in cas:
            commande += ['--' + option, cas[option]]
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    run = subprocess.run(commande, env=env, capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(sortie):
        sys.exit(f'{" ".join(commande)}\nexit {run.returncode}\n{run.stdout}{run.stderr}')
    with open(sortie) as f:
        etat = json.load(f)
    echecs = []
    for numero, cle, op, attendu in cas['checks']:
        try:
            obtenu = valeur(etat, cle)
            bon = OPS[op](obtenu, attendu)
        except (KeyError, IndexError, TypeError, ValueError):
            obtenu, bon = '<missing>', False
        if not bon:
            echecs.append(f'{chemin_cas}:{numero}: {cle} {op} {json.dumps(attendu)}, got {json.dumps(obtenu)}')
    if echecs:
        sys.exit('\n'.join(echecs) + f'\nstate: {sortie}')
    print(f'{nom}: {len(cas["checks"])} values as expected')


if __name__ == '__main__':
    main()
