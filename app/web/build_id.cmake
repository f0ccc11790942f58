# Writes OUT, the service worker's build name: a hash over every file the page serves, so that a
# new build is a new cache and an unchanged one keeps its cache. Run with -DOUT=... -DFILES=a;b.
set(all "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} hash)
  string(APPEND all ${hash})
endforeach()
string(SHA256 build ${all})
string(SUBSTRING ${build} 0 16 build)
file(WRITE ${OUT} "// Made by the build: the name of this build's cache.\nself.touchlineBuild = \"${build}\";\n")
