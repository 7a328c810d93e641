#!/usr/bin/env python3
# A whole forest from the front door: a new game "ANNA", the map, then the forest's completion replays in
# order (west, south, east with its console), its bonus stage won and the result box's Ok: back on the map the
# village and the jungle are open, the save "ANNA" exists and loading it shows the same map and progress.
# usage: check_forest_chain.py ZORLIN SOURCE_DIR WORK_DIR
import json
import os
import shutil
import subprocess
import sys

SOURCE = sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, 'tools', 'replays'))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chain_replays  # noqa: E402
from map_checks import problems_on_map  # noqa: E402

LEVELS = ['foretOuest_south', 'foretSud_east', 'foretEst_map', 'bonusnes_ok']
OPEN_ZONES = {'forest', 'village', 'jungle'}
KEPT = ['playerName', 'nbVie', 'nbPoints', 'nbBonus', 'difficulte', 'aNes', 'aNesBonus', 'accesVillage',
        'accesJungle', 'accesGrotte', 'accesDesert', 'accesMontagnes', 'accesChateau']


def map_view(state):
    return [(z['name'], z['padlock'], z['pulsing']) for z in state['map']['zones']]


def problems_after_forest(state):
    found = problems_on_map(state, OPEN_ZONES, ('aNes', 'aNesBonus', 'accesVillage', 'accesJungle'))
    if state.get('saves') != ['ANNA']:
        found.append('the load list holds %s' % state.get('saves'))
    return found


def main():
    zorlin, work = sys.argv[1], sys.argv[3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    replays = os.path.join(SOURCE, 'tests', 'levelc', 'replays')
    chained, end = chain_replays.chain(zorlin, os.path.join(SOURCE, 'tests', 'replays', 'front_door_to_forest.replay'),
                                       [os.path.join(replays, l + '.replay') for l in LEVELS], work)
    data, dump = os.path.join(work, 'anna'), os.path.join(work, 'after_forest.json')
    chain_replays.run(zorlin, chained, end, data, dump)
    with open(dump) as f:
        after = json.load(f)
    found = problems_after_forest(after)
    if not os.path.isfile(os.path.join(data, 'saves', 'ANNA.save')):
        found.append('no saves/ANNA.save')
    reload_dump = os.path.join(work, 'loaded.json')
    subprocess.run([zorlin, '--headless', '--window', chain_replays.WINDOW, '--data-dir', data, '--load', 'ANNA',
                    '--frames', '5', '--dump-state', reload_dump], check=True, capture_output=True, timeout=120)
    with open(reload_dump) as f:
        loaded = json.load(f)
    if loaded.get('activeStage') != 'map' or map_view(loaded) != map_view(after):
        found.append('the loaded game shows %s on "%s"' % (map_view(loaded), loaded.get('activeStage')))
    found += ['%s is %r after loading, %r before' % (k, loaded.get(k), after.get(k))
              for k in KEPT if loaded.get(k) != after.get(k)]
    if found:
        print('the forest from the front door: ' + '; '.join(found))
        return 1
    print('the forest from the front door: the map opens the village and the jungle, and ANNA loads back to it')
    return 0


if __name__ == '__main__':
    sys.exit(main())
