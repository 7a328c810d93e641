# What a chained run's last state must show when it ends back on the world map: the map itself, exactly the
# zones expected open (the others padlocked), and the progress flags the zones just played have set.


def problems_on_map(state, open_zones, flags):
    """Each way the dumped state contradicts a map with `open_zones` open and every flag of `flags` set."""
    found = []
    if state.get('activeStage') != 'map':
        found.append('the run ends on "%s", not on the map' % state.get('activeStage'))
    for zone in state.get('map', {}).get('zones', []):
        if zone['padlock'] == (zone['name'] in open_zones):
            found.append('%s is %s' % (zone['name'], 'padlocked' if zone['padlock'] else 'open'))
    for flag in flags:
        if state.get(flag) is not True:
            found.append('%s is %s' % (flag, state.get(flag)))
    return found
