// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// String values under HKEY_CURRENT_USER, as the Windows registry keeps them.
//
// On Windows these are the real registry. Elsewhere the current user's part of it
// is a text file in the REGEDIT4 export format, by default
// <XDG config>/kvt/<file> (e.g. ~/.config/kvt/Cindervale2k.reg):
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\kvt\Cindervale2k]
//   "OnTop"="F"
//
// - Key paths and value names match without regard to letter case, as in the
//   registry; the first of duplicate keys or values is the one read and written.
// - Only string values read back: a quoted string, or hex(1): bytes up to the first
//   NUL. Any other type (dword:, hex:, hex(2):, ...), a missing file, key or value,
//   or a line that does not parse (a truncated or corrupt file) gives the default.
// - Strings are UTF-8 with "\" and the quote written as \\ and \"; a text that
//   holds a line break or a NUL is written as hex(1): bytes instead. Either form
//   reads back up to its first NUL.
// - A write reads the file afresh, replaces or adds only its own values (a new value
//   at the end of its key, a new key at the end of the file), keeps every other
//   line byte for byte with its own line end (an added line ends as the line
//   before it), and replaces the file atomically (QSaveFile), creating its
//   folder when needed: the values given to one RegWriteTexts land together or
//   not at all. A failed write changes nothing and is silent. In a folder that
//   takes no new files an existing writable file is written in place
//   (WriteFileAtomically).
// - A key whose last value runs on with a final "\" into nothing (a hand-edited
//   file) gets its new values before that value, so they stay values of their own.
// - The folder: $XDG_CONFIG_HOME, else $HOME/.config, else the .config folder of
//   the home that the user database gives the user. Without any of them there is
//   no file: values read as their defaults, writes do nothing, canSave() is false.

#include <QByteArray>
#include <QString>
#include <memory>
#include <span>

namespace platform {

enum class RegistryRoot { CurrentUser };

// One string value to write: its name and its text.
struct RegValue {
    QString name;
    QString text;
};

class IRegistry {
public:
    virtual ~IRegistry() = default;
    // The string value `name` of `keyPath` (e.g. "Software\\kvt\\Cindervale2k"), or
    // `def` when there is none.
    virtual QString RegReadText(RegistryRoot root, const QString& keyPath, const QString& name, const QString& def) = 0;
    // Writes the string value, creating the key when needed. Failures are silent.
    virtual void RegWriteText(RegistryRoot root, const QString& keyPath, const QString& name, const QString& text) = 0;
    // Writes several string values of one key, in their order, as one change where
    // the store can (the file: one replace). Failures are silent. By default one
    // RegWriteText after another.
    virtual void RegWriteTexts(RegistryRoot root, const QString& keyPath, std::span<const RegValue> values)
    {
        for (const RegValue& v : values)
            RegWriteText(root, keyPath, v.name, v.text);
    }
    // False where nothing written can be kept (no place for the values): reads give
    // the defaults and writes do nothing.
    virtual bool canSave() const { return true; }
};

// The registry kept in a REGEDIT4 text file at `path`; an empty path is no file.
class FileRegistry final : public IRegistry {
public:
    explicit FileRegistry(QString path);
    const QString& path() const { return path_; }

    QString RegReadText(RegistryRoot root, const QString& keyPath, const QString& name, const QString& def) override;
    void RegWriteText(RegistryRoot root, const QString& keyPath, const QString& name, const QString& text) override;
    void RegWriteTexts(RegistryRoot root, const QString& keyPath, std::span<const RegValue> values) override;
    bool canSave() const override { return !path_.isEmpty(); }

    // <config folder>/kvt/<fileName>, the config folder as configFolder() chooses
    // it from this process's environment and the user database; empty when there
    // is none.
    static QString defaultPath(const QString& fileName);
    // The config folder: `xdgConfigHome` when it is not empty, else `home`/.config,
    // else `userDatabaseHome`/.config; empty when all three are empty.
    static QString configFolder(const QString& xdgConfigHome, const QString& home, const QString& userDatabaseHome);

private:
    QString path_;
};

// The current user's registry of this platform: the real one on Windows, else a
// FileRegistry at FileRegistry::defaultPath(fileName).
std::unique_ptr<IRegistry> makeUserRegistry(const QString& fileName);

}  // namespace platform
