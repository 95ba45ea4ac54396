// The tests' shared precompiled Qt headers are built with this otherwise
// empty source (see CMakeLists.txt): a target needs one of its own to lend
// its precompiled headers to others.
