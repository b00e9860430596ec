#pragma once
// The toolkit's own texts (the file dialogs' "Look in", "File name", "Save", their column heads and context
// menus, the colour and font dialogs) in the program's language: without them a French or Dutch user meets
// English in every file dialog.

namespace veltrik {

// Installs the toolkit's translation of Language (the numbering of the language menu) for every window made
// from now on, in place of the one installed before; English, or a language whose translation this system
// lacks, leaves the toolkit's own English. True when a translation is installed.
bool InstallToolkitTranslation(int Language);

} // namespace veltrik
