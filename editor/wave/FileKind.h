// Which file format a name stands for, by its extension: the one rule the
// document's Load and Save, the command-line tool and the dropped files
// follow.
#pragma once

#include <string>

enum class FileKind { Unknown, Wave, Voc };

// The kind of the file `name`: Wave for the extension ".WAV", Voc for
// ".VOC", in any letter case; Unknown for any other name. The extension is
// what follows the last dot of the name's last component, so a dot in a
// directory ("C:\SOUNDS.WAV\BELL") makes no extension.
FileKind FileKindOf(const std::string& name);
