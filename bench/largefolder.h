// The listing benchmarks' folder: 40,000 empty files, 20,000 of them pictures, made once in the temporary folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

constexpr int largeFolderPictures = 20000;

inline std::string largeFolder()
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kivandi-bench-40000";
    const fs::path made = fs::temp_directory_path() / "kivandi-bench-40000.made";
    // The marker file is written only after all 40,000 files exist. An interrupted run leaves no
    // marker, so the next call simply creates and truncates the files again.
    if (!fs::exists(made)) {
        fs::create_directories(folder);
        char name[32];
        for (int i = 0; i < largeFolderPictures; ++i) {
            // %05d pads the numbers, giving photo_00000.jpg to photo_19999.jpg. That is well
            // within the 32-byte buffer.
            std::snprintf(name, sizeof name, "photo_%05d.jpg", i);
            // Each pass writes one empty picture and one empty note, so half of the 40,000 files
            // are pictures.
            std::ofstream{folder / name};
            std::snprintf(name, sizeof name, "note_%05d.txt", i);
            std::ofstream{folder / name};
        }
        std::ofstream{made};
    }
    return folder.string();
}
