# Sourced by .ci/run: builds the C++ port of Turbo Vision out of tree (its
# source folder is read-only), installs it into a prefix and puts the prefix
# on CMAKE_PREFIX_PATH, where the tests' find_package(tvision CONFIG) finds
# it. The C++ output tests compile and run the generated programs with it.
# The source stands beside the project in ../shared; a clone made elsewhere
# on this machine finds it in the workplace's shared folder.
tvision_source="${TVISION_SOURCE:-}"
if [ -z "$tvision_source" ]; then
  for candidate in "$PWD/../shared/tvision" /work/shared/tvision; do
    if [ -f "$candidate/CMakeLists.txt" ]; then
      tvision_source=$candidate
      break
    fi
  done
fi
tvision_build="$PWD/build-tvision/build"
tvision_prefix="$PWD/build-tvision/prefix"

tvision_packages=(libncursesw5-dev libgpm-dev)
tvision_missing=()
for p in "${tvision_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || tvision_missing+=("$p")
done
if ((${#tvision_missing[@]})); then
  echo "installing: ${tvision_missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${tvision_missing[@]}" >/dev/null
fi

echo "== build and install tvision from $tvision_source"
if [ ! -f "$tvision_source/CMakeLists.txt" ]; then
  echo "tvision source not found in ../shared/tvision (set TVISION_SOURCE)"
  exit 1
fi
cmake -S "$tvision_source" -B "$tvision_build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$tvision_prefix" -DTV_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$tvision_build" -j"$(nproc)" >/dev/null
cmake --install "$tvision_build" >/dev/null
export CMAKE_PREFIX_PATH="$tvision_prefix${CMAKE_PREFIX_PATH:+:$CMAKE_PREFIX_PATH}"
