#pragma once

namespace zd {

class Facade;

/// Registers the commands that every core shares, but for those of the asset downloads, which stand above this layer.
void registerSharedCommands(Facade& core);

} // namespace zd
