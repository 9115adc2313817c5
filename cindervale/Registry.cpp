// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"

namespace cindervale {

namespace {

// Turns a Settings into registry texts and back through the store given to the constructor, which
// is held by reference. Reads and writes share kRoot and key(), so a change to either moves both.
// Flags leave through flagText and return through FlagIsSet, which must agree on the letter T.
const auto kRoot = platform::RegistryRoot::CurrentUser;

QString key()
{
    return QString::fromLatin1(Registry::kKey);
}

QString flagText(bool set)
{
    return set ? QStringLiteral("T") : QStringLiteral("F");
}

}  // namespace

Registry::Registry(platform::IRegistry& store) : store_(store) {}

Settings Registry::load() const
{
    // The defaults go out as texts too, so a missing flag passes through FlagIsSet just as a
    // stored one does.
    const Settings defaults;
    Settings s;
    const QString onTop = store_.RegReadText(kRoot, key(), QString::fromLatin1(kOnTop), flagText(defaults.OnTop));
    s.OnTop = FlagIsSet(onTop.toStdString());
    s.LastCode = store_.RegReadText(kRoot, key(), QString::fromLatin1(kLastCode), defaults.LastCode);
    const QString showWindow =
        store_.RegReadText(kRoot, key(), QString::fromLatin1(kShowWindow), flagText(defaults.ShowWindow));
    s.ShowWindow = FlagIsSet(showWindow.toStdString());
    return s;
}

void Registry::save(const Settings& s)
{
    const platform::RegValue values[] = {
        {QString::fromLatin1(kOnTop), flagText(s.OnTop)},
        {QString::fromLatin1(kLastCode), s.LastCode},
        {QString::fromLatin1(kShowWindow), flagText(s.ShowWindow)},
    };
    store_.RegWriteTexts(kRoot, key(), values);
}

bool Registry::canSave() const
{
    return store_.canSave();
}

std::unique_ptr<platform::IRegistry> Registry::userStore()
{
    return platform::makeUserRegistry(QStringLiteral("Cindervale2k.reg"));
}

bool FlagIsSet(std::string_view stored)
{
    // Text that is empty or only spaces has no first character, so the flag is off.
    const std::size_t first = stored.find_first_not_of(' ');
    return first != std::string_view::npos && stored[first] == 'T';
}

}  // namespace cindervale
