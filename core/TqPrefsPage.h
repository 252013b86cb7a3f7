#pragma once

#include <QString>
#include <QWidget>

// Base of the pages of the preferences dialog. A page fills its controls
// from the settings in load() and stores them in apply(); the dialog
// applies only the pages that are dirty, i.e. that the user changed since
// their last load or successful apply.
//
// A page that refuses to apply says why (refuse() in its apply()); the
// dialog then shows the page and the reason, so that the page itself shows
// no message box for it.
//
// Pages make their signal connections once, when they are built, and fill
// their controls with the controls' signals blocked, so that loading again
// (after a language or environment switch) neither marks the page dirty nor
// starts anything.
class TqPrefsPage : public QWidget
{
    Q_OBJECT
public:
    explicit TqPrefsPage(QWidget* parent = nullptr);
    ~TqPrefsPage() override;

    bool isDirty() const;
    // Why the last apply() refused, translated, for the user; empty when it
    // did not refuse.
    QString refusal() const;

public slots:
    void setDirty();
    void clearDirty();

    // Fills the controls from the settings.
    virtual void load() = 0;
    // Validates and stores the controls; false when the page refuses (the
    // reason is in refusal()) and nothing of it was stored.
    virtual bool apply() = 0;
    // Translates the page's texts again (after a language switch).
    virtual void retranslateUi() = 0;

protected:
    // For apply(): records the reason and returns false
    // ("return refuse(tr(...));"); "return applied();" at the end of a
    // successful apply() clears it.
    bool refuse(const QString& reason);
    bool applied();

    bool dirty;

private:
    QString m_refusal;
};
