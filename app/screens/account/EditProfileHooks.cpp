#include "EditProfileHooks.h"

#include "utils/AppLocalization.h"
#include "utils/Clock.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/OwnRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/TitledPlaceholderPage.h"
#include "widgets/account/ProfilePicturePlaceholder.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QVBoxLayout>

namespace {

constexpr int pickerWidth = 375;
constexpr int pickerHeight = 248;

// A plain date field in the popup's frame, until the settings pages provide their date wheels.
QWidget* birthDatePickerPlaceholder(std::optional<QDate> stored, std::function<void(QDate)> onChange)
{
    const AppLocalizations& texts = AppLocalization::instance();
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("birthDatePickerPlaceholder"));
    page->setFixedSize(pickerWidth, pickerHeight);
    auto* field = new QDateEdit;
    field->setObjectName(QStringLiteral("birthDateField"));
    field->setCalendarPopup(false);
    field->setDateRange(QDate(1900, 1, 1), Clock::shared().now().date());
    field->setDate(stored.value_or(QDate(1990, 1, 1)));
    QObject::connect(field, &QDateEdit::dateChanged, page, [onChange = std::move(onChange)](QDate date) { onChange(date); });
    auto* holder = new QWidget;
    auto* centre = new QVBoxLayout(holder);
    centre->addWidget(field, 0, Qt::AlignCenter);
    auto* frame = new PageScaffold({ .title = texts.dateOfBirthTitle(), .automaticallyImplyLeading = false,
                                     .trailingText = texts.doneTitle(), .onTrailingPressed = [page] { OwnRoute::close(page); },
                                     .child = holder },
                                   page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return page;
}

EditProfileHooks applicationHooks()
{
    EditProfileHooks hooks;
    hooks.makeProfilePicture = [](std::optional<QString> address, int radius) -> QWidget* {
        return new ProfilePicturePlaceholder(std::move(address), radius);
    };
    hooks.openLocationEditor = [](QWidget* context) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new TitledPlaceholderPage(QStringLiteral("locationEditPlaceholder"),
                                                                           AppLocalization::instance().locationTitle()));
    };
    hooks.showBirthDatePicker = [](QWidget* context, std::optional<QDate> stored,
                                   std::function<void(QDate)> onChange) -> QCoro::Task<> {
        ModalBottomSheetRoute::Options options;
        options.topRadius = 20;
        options.maxSize = QSize(pickerWidth, pickerHeight);
        co_await ModalBottomSheetRoute::show(context, birthDatePickerPlaceholder(stored, std::move(onChange)), options);
    };
    hooks.pickPhotoFile = [](QWidget* context) -> QCoro::Task<std::optional<QString>> {
        const QString path = QFileDialog::getOpenFileName(context, AppLocalization::instance().choosePhotoTitle(), QString(),
                                                          QStringLiteral("Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)"));
        co_return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
    return hooks;
}

} // namespace

EditProfileHooks& EditProfileHooks::shared()
{
    static EditProfileHooks hooks = applicationHooks();
    return hooks;
}

void EditProfileHooks::reset() { shared() = applicationHooks(); }
