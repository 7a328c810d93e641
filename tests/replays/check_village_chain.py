#!/usr/bin/env python3
# The village from the map: a saved game with the village and the jungle open is loaded, the village is clicked,
# and the zone's completion replays follow in order (the street to the mill yard, the yard with its console),
# its bonus stage won and the result box's Ok: back on the map the cave opens beside the jungle, the console
# and the bonus are the player's, and the save holds them.
# usage: check_village_chain.py ZORLIN SOURCE_DIR WORK_DIR
import json
import os
import shutil
import sys

SOURCE = sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, 'tools', 'replays'))
sys.path.insert(0, os.path.join(SOURCE, 'tests', 'replays'))
import chain_replays  # noqa: E402
from check_replay import ecrire_sauvegarde  # noqa: E402
from map_checks import problems_on_map  # noqa: E402

LEVELS = ['village_mill', 'villageBoss_map', 'bonusms_ok']
OPEN_ZONES = {'forest', 'village', 'jungle', 'cave'}
SAVE = os.path.join(SOURCE, 'tests', 'replays', 'map_anna.save.txt')


def load_anna(data):
    ecrire_sauvegarde(data, 'ANNA', SAVE)
    return ['--load', 'ANNA']


def main():
    zorlin, work = sys.argv[1], sys.argv[3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    replays = os.path.join(SOURCE, 'tests', 'levelc', 'replays')
    chained, end = chain_replays.chain(zorlin, os.path.join(SOURCE, 'tests', 'replays', 'village_from_map.replay'),
                                       [os.path.join(replays, l + '.replay') for l in LEVELS], work, setup=load_anna)
    data, dump = os.path.join(work, 'anna'), os.path.join(work, 'after_village.json')
    chain_replays.run(zorlin, chained, end, data, dump, setup=load_anna)
    with open(dump) as f:
        found = problems_on_map(json.load(f), OPEN_ZONES, ('aMS', 'aMSBonus', 'accesGrotte', 'accesJungle'))
    if found:
        print('the village from the map: ' + '; '.join(found))
        return 1
    print('the village from the map: its console and bonus won, the map opens the cave')
    return 0


if __name__ == '__main__':
    sys.exit(main())
