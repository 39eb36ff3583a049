#pragma once

#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The about section of the settings page: the application's own package, and the ways to reach its
// developers, the support e-mail and the forum. Interface thread only.
class AboutPartViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings page's view model makes it.")
    Q_PROPERTY(QString displayName READ DisplayName CONSTANT)
    Q_PROPERTY(QString publisher READ Publisher CONSTANT)
    Q_PROPERTY(QString version READ Version CONSTANT)
    Q_PROPERTY(QString supportEmail READ SupportEmail CONSTANT)
    Q_PROPERTY(QString forumUrl READ ForumUrl CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* sendEMailCommand READ SendEMailCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* goToTrivelTopicCommand READ GoToTrivelTopicCommand CONSTANT)
public:
    using ViewModelBase::ViewModelBase;

    QString DisplayName() const;
    // The package publisher's display name.
    QString Publisher() const;
    // "major.minor.build.revision" of the package's version.
    QString Version() const;
    QString SupportEmail() const;
    QString ForumUrl() const;

    // An e-mail to the support address, handed to the mail program; the user is told when none took it.
    kit::DelegateCommand* SendEMailCommand();
    // The forum's address, handed to the desktop's handler; the user is told when none took it.
    kit::DelegateCommand* GoToTrivelTopicCommand();

    static inline const QString EmailSubject = QStringLiteral("Karvello for W10M");

private:
    static QCoro::Task<> SendEMail();
    static QCoro::Task<> GoToTrivelTopic();

    kit::DelegateCommand* m_sendEMailCommand = nullptr;
    kit::DelegateCommand* m_goToTrivelTopicCommand = nullptr;
};

} // namespace Karvello::Ui
