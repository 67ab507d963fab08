#pragma once
#include "checksums/ChecksumFile.h"

#include <optional>
#include <string>

// What the status label says about the clipboard and saved checksum files,
// beside the context-menu button's answers. A run's end says whether the
// clipboard's digest is one of the run's; a verdict of an earlier run does
// not stay when the clipboard now holds no digest.
class StatusLabel {
  public:
    // The label's new text after a run, or nothing to change.
    std::optional<std::u16string> AfterRun(std::optional<std::u16string> clipboardVerdict);
    // How a save went: the lines written to the file's name, the failed
    // records left out, or that the file could not be written.
    std::u16string AfterSave(bool written, const ChecksumFileText& text,
                             const std::u16string& path);
    // A save that waited for its run: the run was stopped, nothing written.
    std::u16string SaveStopped(const std::u16string& path);
    // Another text took the label.
    void Replaced() { m_showsVerdict = false; }

  private:
    bool m_showsVerdict = false;
};
