# Installs the build into a temporary folder (cmake --install with DESTDIR and a prefix) and checks the result:
#   runs               the installed program, started headless from another folder, finds its levels, pictures,
#                      sounds and font under <prefix>/share/zorlin; every built data file is installed
#   validate-desktop   the desktop entry passes desktop-file-validate
#   validate-metainfo  the AppStream metainfo passes appstreamcli (offline, strict), with the installed tree
# Usage: check_install.py CHECK BUILD_DIR APP_ID. Exit 77 (skipped) when the check's validator is not installed.
import os
import shutil
import struct
import subprocess
import sys
import tempfile

PREFIX = '/opt/zorlin'   # not the default one, so the test shows the prefix is honoured
SKIPPED = 77


def install(build_dir, destdir):
    env = dict(os.environ, DESTDIR=destdir)
    subprocess.run(['cmake', '--install', build_dir, '--prefix', PREFIX], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    return destdir + PREFIX


def data_files(folder, extensions):
    return sorted(name for name in os.listdir(folder) if name.lower().endswith(extensions))


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n':
        raise AssertionError(f'{path} is not a PNG')
    return struct.unpack('>II', head[16:24])


def check_files(build_dir, prefix, app_id):
    data = os.path.join(prefix, 'share', 'zorlin')
    for sub, extensions in (('resources', ('.json', '.png')), ('sons', ('.mp3',)), ('fonts', ('.ttf',))):
        built = data_files(os.path.join(build_dir, 'bin', sub), extensions)
        installed = data_files(os.path.join(data, sub), extensions)
        if not built or built != installed:
            raise AssertionError(f'{sub}: built {len(built)} files, installed {len(installed)}: '
                                 f'{sorted(set(built) ^ set(installed))[:10]}')
    for path in (f'share/applications/{app_id}.desktop', f'share/metainfo/{app_id}.metainfo.xml',
                 'share/man/man6/zorlin.6'):
        if not os.path.isfile(os.path.join(prefix, path)):
            raise AssertionError(f'{path} is not installed')
    icon = os.path.join(prefix, f'share/icons/hicolor/256x256/apps/{app_id}.png')
    if png_size(icon) != (256, 256):
        raise AssertionError(f'the icon is {png_size(icon)}, not 256 x 256')


def check_runs(build_dir, prefix, app_id, scratch):
    check_files(build_dir, prefix, app_id)
    program = os.path.join(prefix, 'bin', 'zorlin')
    elsewhere = os.path.join(scratch, 'elsewhere')
    os.makedirs(elsewhere)
    shot = os.path.join(scratch, 'shot.png')
    run = subprocess.run([program, '--headless', '--level', 'foretOuest', '--frames', '60', '--verbose',
                          '--data-dir', os.path.join(scratch, 'user'), '--screenshot', shot],
                         cwd=elsewhere, capture_output=True, text=True, timeout=300)
    print(run.stderr)
    if run.returncode != 0:
        raise AssertionError(f'the installed program exited {run.returncode}')
    data = os.path.join(prefix, 'share', 'zorlin')
    for line in (f'game data folder: {data}', f'resources: {data}/resources'):
        if line not in run.stderr.splitlines():
            raise AssertionError(f'expected "{line}" among the folders in use')
    if png_size(shot) != (1000, 576):
        raise AssertionError('no 1000 x 576 screenshot of the level')
    level = subprocess.run([program, '--check-level', 'foretOuest'], cwd=elsewhere, capture_output=True, text=True,
                           timeout=300)
    if level.returncode != 0:
        raise AssertionError(f'--check-level foretOuest exited {level.returncode}: {level.stderr}')


def validator(name):
    path = shutil.which(name)
    if not path:
        print(f'skipped: {name} is not installed')
        sys.exit(SKIPPED)
    return path


def check_desktop(prefix, app_id):
    tool = validator('desktop-file-validate')
    subprocess.run([tool, os.path.join(prefix, f'share/applications/{app_id}.desktop')], check=True)


def check_metainfo(prefix, app_id):
    tool = validator('appstreamcli')
    metainfo = os.path.join(prefix, f'share/metainfo/{app_id}.metainfo.xml')
    subprocess.run([tool, 'validate', '--no-net', '--strict', metainfo], check=True)
    subprocess.run([tool, 'validate-tree', '--no-net', '--strict', prefix], check=True)


def main():
    check, build_dir, app_id = sys.argv[1:4]
    scratch = tempfile.mkdtemp(prefix='zorlin-install-')
    try:
        prefix = install(build_dir, os.path.join(scratch, 'destdir'))
        if check == 'runs':
            check_runs(build_dir, prefix, app_id, scratch)
        elif check == 'validate-desktop':
            check_desktop(prefix, app_id)
        elif check == 'validate-metainfo':
            check_metainfo(prefix, app_id)
        else:
            raise SystemExit(f'unknown check {check}')
    except (AssertionError, subprocess.CalledProcessError) as error:
        print(f'FAILED: {error}')
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print('ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
