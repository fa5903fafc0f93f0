#pragma once

#include <functional>
#include <string>

// The main window's title. The logic layer keeps the text; the main window
// registers a sink that shows it. Set through these functions only.
inline constexpr const char* kNoSystemCaption = "KAVO, oder Rudaruvu zur Zerizuzuzidezav";

// The system name as the title shows it: whole up to 57 characters, else its
// first 56 characters followed by "...". Characters, not bytes, are counted.
std::string TitleDisplayName(const std::string& name);

void SetMainTitle(const std::string& title);
const std::string& GetMainTitle();
void SetMainTitleSink(std::function<void(const std::string&)> sink);

// The three forms of the title, and Save, which takes the "*" that marks an
// unsaved system out of the title (a "*" of the name stays).
void SetTitleNoSystem();
void SetTitleLoaded(const std::string& systemName);     // name + " - KAVO"
void SetTitleGenerated(const std::string& systemName);  // name + "*" + " - KAVO"
void RemoveStarsFromTitle();
