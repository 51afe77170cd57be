#pragma once

#include "system/utils/XmlDocument.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

/// What the baked data holds, and what the sources name.
namespace tobrik::test::inventory {

using Names = std::set<std::string, std::less<>>;

bool hasFile(const std::string& path);
std::string readFile(const std::string& path);

/// The paths of the files below a folder of the data that have this extension.
Names files(const std::string& folder, const std::string& extension);

Names regions(const std::string& atlasPath);
Names allRegions();

/// The texts of one language, by id.
std::map<std::string, std::string> texts(const char* language);

/// An element and everything in it.
std::vector<XmlNode> flatten(const XmlNode& node);

/// The values of an attribute in all layouts.
Names layoutValues(const char* attribute);

/// The string literals in the code below these folders of src/, without those in comments and includes.
Names literals(std::initializer_list<const char*> folders);

} // namespace tobrik::test::inventory
