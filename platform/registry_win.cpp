// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <QStandardPaths>
#include <windows.h>

namespace platform {

namespace {

// Reads and writes string values under HKEY_CURRENT_USER, whichever root is asked for. Each call
// opens the key, does its work and closes it again, so no handle lives between calls. Failures are
// silent: a read falls back to `def`, a write is dropped.
class WinRegistry final : public IRegistry {
public:
    QString RegReadText(RegistryRoot, const QString& keyPath, const QString& name, const QString& def) override
    {
        HKEY key = nullptr;
        if (RegOpenKeyW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(keyPath.utf16()), &key) != ERROR_SUCCESS)
            return def;
        QString result = def;
        DWORD type = 0;
        DWORD size = 0;
        const auto* wname = reinterpret_cast<LPCWSTR>(name.utf16());
        // With no buffer this call gives only the type and the size in bytes. Any type but REG_SZ,
        // REG_EXPAND_SZ included, leaves `def`.
        if (RegQueryValueExW(key, wname, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
            QByteArray buf(static_cast<qsizetype>(size) + 2, '\0');
            DWORD got = size;
            if (RegQueryValueExW(key, wname, nullptr, &type, reinterpret_cast<LPBYTE>(buf.data()), &got) ==
                ERROR_SUCCESS) {
                const auto* chars = reinterpret_cast<const char16_t*>(buf.constData());
                qsizetype n = 0;
                // `got` counts bytes, so got / 2 is the limit in UTF-16 units: 6 bytes holding
                // "ab" and a NUL give n = 2. The limit also ends data stored without a NUL, as
                // RegWriteText stores it.
                while (n < static_cast<qsizetype>(got / 2) && chars[n] != 0)
                    ++n;
                result = QString::fromUtf16(chars, n);
            }
        }
        RegCloseKey(key);
        return result;
    }

    void RegWriteText(RegistryRoot, const QString& keyPath, const QString& name, const QString& text) override
    {
        HKEY key = nullptr;
        // Opens the key, or creates it where it is missing.
        if (RegCreateKeyW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(keyPath.utf16()), &key) != ERROR_SUCCESS)
            return;
        RegSetValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.utf16()), static_cast<DWORD>(text.size() * 2));
        RegCloseKey(key);
    }
};

}  // namespace

// Only for a file kept on purpose: the program's values live in the registry.
QString FileRegistry::defaultPath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kvt/") + fileName;
}

std::unique_ptr<IRegistry> makeUserRegistry(const QString&)
{
    return std::make_unique<WinRegistry>();
}

}  // namespace platform
