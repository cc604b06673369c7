#pragma once

namespace zd {

/// Mesa keeps the shaders that it has compiled on disk, through an index that it maps into memory. A page of that index
/// which the disk has no room for ends the app with a bus error at its first drawing, so on a disk too full to hold
/// the whole index this turns the cache off for the run. A choice that the user has made stands. As it sets the
/// environment, it comes before any other thread has started, and so before the renderer is made.
void keepShaderCacheOffAFullDisk();

} // namespace zd
