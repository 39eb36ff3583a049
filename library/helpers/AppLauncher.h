#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Addresses for e-mail, the web and the store, handed to the platform's launcher. Each answers whether
// a handler took the address. Values that go into a query are percent-encoded, so that an '&' or a '#'
// in them stays part of the value. An address that is not absolute is a platform::Error
// (InvalidArgument); the launcher's own errors reach the caller.
namespace OrvHelper::AppLauncher {

// "mailto:{to}?subject={subject}&body={body}"
QCoro::Task<bool> EmailCompose(QString toAddress, QString subject, QString body);
// The address as it is.
QCoro::Task<bool> OpenURL(QString url);

QCoro::Task<bool> Store();                                     // ms-windows-store://home
QCoro::Task<bool> StoreSettings();                             // ms-windows-store://settings
QCoro::Task<bool> StoreDownloadsAndUpdates();                  // ms-windows-store://downloadsandupdates
QCoro::Task<bool> StoreSearch(QString query);                  // ms-windows-store://search/?query=
QCoro::Task<bool> StoreSearchPublisher(QString publisher);     // ms-windows-store://publisher/?name=
QCoro::Task<bool> StoreBrowse(QString type, QString category); // ms-windows-store://browse/?type=&cat=
QCoro::Task<bool> StoreSearchTags(QString tags);               // ms-windows-store://assoc/?Tags=
QCoro::Task<bool> StoreSearchProtocol(QString protocol);       // ms-windows-store://assoc/?Protocol=
QCoro::Task<bool> StoreSearchExt(QString extension);           // ms-windows-store://assoc/?FileExt=
QCoro::Task<bool> StoreByID(QString ProductId);                // ms-windows-store://pdp/?ProductId=
QCoro::Task<bool> Store(QString familyName);                   // ms-windows-store://pdp/?PFN=
QCoro::Task<bool> StoreCurrentApp();                           // the running application's page
QCoro::Task<bool> StoreReviewByID(QString ProductId);          // ms-windows-store://review/?ProductId=
QCoro::Task<bool> StoreReview(QString familyName);             // ms-windows-store://review/?PFN=
QCoro::Task<bool> StoreReview();                               // the running application's review page

} // namespace OrvHelper::AppLauncher
