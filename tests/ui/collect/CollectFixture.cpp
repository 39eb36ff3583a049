#include "CollectFixture.h"

#include "support/ui/ListRows.h"

#include "ui/Services/ModalViews.h"
#include "ui/Services/Toasts.h"
#include "ui/Views/Busy.h"
#include "ui/kit/ModalHost.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>

namespace testing_support::ui {

void CollectTest::SetUp()
{
    toastCounter =
        QObject::connect(Karvello::Ui::Toasts::instance(), &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { toastsShown += last - first + 1; });
    AppInfoTest::SetUp();
}

void CollectTest::TearDown()
{
    QObject::disconnect(toastCounter);
    // A toast left on screen would hold its symbol's image past the window.
    Karvello::Ui::Toasts* toasts = Karvello::Ui::Toasts::instance();
    while (toasts->rowCount() > 0)
        toasts->dismiss(toasts->data(toasts->index(0), Karvello::Ui::Toasts::IdRole).toInt());
    AppInfoTest::TearDown();
}

void CollectTest::openList()
{
    click(window, QStringLiteral("bAppsList"));
    ASSERT_TRUE(showsPage(QStringLiteral("AppsListPage")));
    ASSERT_TRUE(waitFor([&] { return appsListSettled(window); }));
}

Karvello::Ui::AppsListPageModel* CollectTest::listModel()
{
    return appsListModel(window);
}

QQuickItem* CollectTest::row(const QString& displayName)
{
    return findRow(findItem(window, QStringLiteral("listView")), displayName);
}

void CollectTest::selectAndBackUp(const QStringList& displayNames)
{
    click(window, QStringLiteral("bSelect"));
    for (const QString& name : displayNames) {
        QQuickItem* item = row(name);
        ASSERT_TRUE(item) << name.toStdString();
        click(item);
    }
    clickCommand(QStringLiteral("bBackupSelected"));
}

QString CollectTest::toastAfterRun(int toastsBefore)
{
    EXPECT_TRUE(waitFor([&] { return toastsShown > toastsBefore && !kit::ModalHost::instance()->IsModal(); }));
    return lastToast();
}

QString CollectTest::lastSymbol() const
{
    Karvello::Ui::Toasts* toasts = Karvello::Ui::Toasts::instance();
    const int count = toasts->rowCount();
    return count ? toasts->data(toasts->index(count - 1), Karvello::Ui::Toasts::SymbolRole).toString() : QString();
}

QStringList CollectTest::members(const QString& folderName) const
{
    QFile file(QString::fromStdString((collections() / folderName.toStdString() / "AppsInfo.txt").string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList families;
    for (const QJsonValue& app : QJsonDocument::fromJson(file.readAll()).object().value("Apps").toArray())
        families << app.toObject().value("FamilyName").toString();
    return families;
}

void clickNow(QQuickItem* item)
{
    QQuickWindow* window = item->window();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

OverlayRecorder::OverlayRecorder()
{
    Karvello::Ui::ModalViews* views = Karvello::Ui::ModalViews::instance();
    // A view is taken over by the modal layer before it gets its first texts.
    QObject::connect(views, &Karvello::Ui::ModalViews::busyChanged, &m_context, [this, views] {
        if (Karvello::Ui::Busy* view = views->busy()) {
            QObject::connect(view, &Karvello::Ui::Busy::subTextChanged, &m_context, [this, view] {
                record();
                if (m_handler && m_handler(view->SubText()))
                    m_handler = nullptr;
            });
            QObject::connect(view, &Karvello::Ui::Busy::cancelCommandChanged, &m_context, [this] { record(); });
        }
    });
}

void OverlayRecorder::record()
{
    const Karvello::Ui::Busy* view = Karvello::Ui::ModalViews::instance()->busy();
    if (!view)
        return;
    QString line = view->SubText() + " | " + (view->barVisible() ? QString::number(view->progressValue()) : "ring");
    if (view->cancelVisible())
        line += " | cancel";
    m_shown << line;
}

} // namespace testing_support::ui
