#pragma once
// The folders the game keeps its files in.
//  - The persistent data folder (saves, stored settings): the folder set by
//    SetDataFolderOverride (the app passes --data-dir), else VITREL_DATA_DIR,
//    else $XDG_DATA_HOME/vitrel, else ~/.local/share/vitrel. It is created
//    when asked for.
//  - The content folder: VITREL_CONTENT_DIR, else "content" beside the
//    executable or two or three folders up (a build tree inside the
//    checkout), else the checkout's content folder recorded when the build
//    was configured, else "content" in the working directory.
//  - The streaming-assets folder: StreamingAssets in the content folder.
#include <filesystem>

namespace Engine {

class Storage {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path ContentFolder();
    static std::filesystem::path StreamingAssetsPath();

    // Replaces the persistent data folder (empty restores the rule above).
    // Stored settings are read again from the new folder on next use.
    static void SetDataFolderOverride(const std::filesystem::path& folder);
};

}  // namespace Engine
