#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The files the arguments stand for, one at a time, in order. With
// `recursive`, a directory stands for the files under it, each folder's
// entries sorted by name, depth first; symbolic links found inside are not
// followed into directories. Anything else stays as given, so that hashing
// reports what is wrong with it. Folders are read as the walk reaches them,
// so only the folders on the way down are held, never the whole tree.
class FileWalk {
  public:
    // `unreadable` is told of each folder that cannot be read, when reached.
    using UnreadableFolder = std::function<void(const std::u16string& folder)>;

    FileWalk(std::vector<std::u16string> args, bool recursive, UnreadableFolder unreadable);
    ~FileWalk();
    FileWalk(const FileWalk&) = delete;
    FileWalk& operator=(const FileWalk&) = delete;

    // The next file's path, or nullopt after the last.
    std::optional<std::u16string> Next();
    bool AnyUnreadable() const { return m_anyUnreadable; }

  private:
    struct Folder;
    void Enter(const std::u16string& folder);

    std::vector<std::u16string> m_args;
    size_t m_nextArg = 0;
    bool m_recursive;
    UnreadableFolder m_unreadable;
    std::vector<Folder> m_folders; // the folders on the way down, outermost first
    bool m_anyUnreadable = false;
};
