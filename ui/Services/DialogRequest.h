#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// One dialog waiting to be answered: what the dialog layer shows, and the answer it gives back.
// The kinds add what they show; finished() is emitted once, when the dialog is answered.
class DialogRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are asked for through the dialog service.")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QStringList buttons READ buttons CONSTANT)
    Q_PROPERTY(bool answered READ answered NOTIFY finished)
public:
    enum Kind { Message, CheckBox, TextInput, Report };
    Q_ENUM(Kind)

    Kind kind() const { return m_kind; }
    QString title() const { return m_title; }
    QString content() const { return m_content; }
    QStringList buttons() const { return m_buttons; }
    bool answered() const { return m_answered; }

    // The button of that index was chosen (for the two-button kinds: 0 the primary, 1 the secondary).
    Q_INVOKABLE virtual void choose(int index) = 0;
    // Escape, Back or the mouse's back button.
    Q_INVOKABLE virtual void dismiss() = 0;

signals:
    void finished();

protected:
    DialogRequest(Kind kind, QString title, QString content, QStringList buttons)
        : m_kind(kind),
          m_title(std::move(title)),
          m_content(std::move(content)),
          m_buttons(std::move(buttons))
    {}
    // Records that the dialog is answered; answers after the first are ignored.
    bool finish();

private:
    Kind m_kind;
    QString m_title;
    QString m_content;
    QStringList m_buttons;
    bool m_answered = false;
};

} // namespace Karvello::Ui
