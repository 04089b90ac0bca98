// The column insertion window: the columns a table can take, and whether the
// new one goes before or after the column the header menu was opened on.
// It is shown modal without blocking its caller (ModalShow.h) and ends by
// hiding itself.
#pragma once

#include "apps/catalyx/engine/row_tools.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace catalyx {

class ColumnInsertWindow : public QDialog { // ColOptsForm
    Q_OBJECT
public:
    explicit ColumnInsertWindow(QWidget* parent = nullptr);
    // Fills the list and names the reference column in the two choices.
    void openFor(int column, const QString& columnName);
    // position, code: true when the column went in (the window hides).
    void setInsertColumn(std::function<bool(int, int)> f) { insertColumn_ = std::move(f); }
    QListWidget* list() const { return list_; }
    QRadioButton* before() const { return before_; }
    QRadioButton* after() const { return after_; }
    QPushButton* insertButton() const { return insert_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<bool(int, int)> insertColumn_;
    void insertReleased();
    int column_ = 1;
    QListWidget* list_ = nullptr;
    QRadioButton* before_ = nullptr;
    QRadioButton* after_ = nullptr;
    QPushButton* insert_ = nullptr;
};

} // namespace catalyx
