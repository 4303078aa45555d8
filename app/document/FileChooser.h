#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace vorn {

// Where the file commands ask for a file name; tests answer without a dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::filesystem::path> OpenPath(QWidget* owner) = 0;
    virtual std::optional<std::filesystem::path> SavePath(QWidget* owner,
                                                          const std::string& suggestedName) = 0;
};

// The platform's file dialogs, for codeplug files "Vorn(*.dat)"; a name typed without an
// extension gets ".dat".
class DialogFileChooser : public FileChooser {
public:
    std::optional<std::filesystem::path> OpenPath(QWidget* owner) override;
    std::optional<std::filesystem::path> SavePath(QWidget* owner,
                                                  const std::string& suggestedName) override;
};

}  // namespace vorn
