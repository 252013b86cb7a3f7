#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {

// Editor of the network environments: add, rename and remove them. Nothing
// reaches the device store before OK; then `changed` tells whether it
// changed anything. The last environment cannot be removed; names must be
// unique and not empty.
//
// Object names: "environmentList", "nameLineEdit", "addButton",
// "renameButton", "removeButton", "errorLabel", "buttonBox".
class EnvironmentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EnvironmentDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EnvironmentDialog() override;

    // Set by accept(): the device store's environments were changed.
    bool changed;

public slots:
    void accept() override;

private slots:
    void addEnvironment();
    void renameEnvironment();
    void removeEnvironment();
    void selectionChanged();

private:
    struct Row
    {
        QString key; // empty for an environment added in this dialog
        QString name;
    };
    bool checkName(const QString& name, int ignoreRow);
    void fillList(int current);

    QList<Row> m_rows;
    QStringList m_removedKeys;
    QListWidget* m_list;
    QLineEdit* m_name;
    QPushButton* m_add;
    QPushButton* m_rename;
    QPushButton* m_remove;
    QLabel* m_error;
    QDialogButtonBox* m_buttons;
};

} // namespace tq
