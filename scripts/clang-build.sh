# Sourced by the sanitizer stages: configures a clang build folder with warnings as errors and
# without the benchmarks, through ccache where there is one.
#   configure_clang_build DIR [CMAKE_OPTION...]
#   configure_fuzz_build    build-fuzz/, where the fuzz targets and the monkey are built
configure_clang_build() {
  local dir=$1
  shift
  local launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMARIX_WERROR=ON -DNUMARIX_BENCH=OFF "${launcher[@]}" "$@" >/dev/null
}

configure_fuzz_build() {
  configure_clang_build build-fuzz -DNUMARIX_FUZZ=ON
}
