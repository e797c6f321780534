/*
 * Builds an accordion from nested layouts: the outer one stacks page frames, each holding a header
 * frame above the caller's widget. A page's index is fixed when it is added and serves as label
 * id, as part of object names and in the check box handler. Header clicks arrive in
 * onLabelClicked(), which either switches pages through setCurrentIndex() or folds the current
 * one. Both paths keep content visibility, arrow, filler and stretch factors in step.
 */
#include "QtVela_ToolBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "QtVela_Assert.h"
#include "QtVela_ClickableLabel.h"
#include "QtVela_TooltipLabel.h"

namespace QtVela {

ToolBox::ToolBox(QWidget * parent) :
	QWidget(parent),
	m_layout(new QVBoxLayout(this)),
	m_arrowRight(":/gfx/tool-box/arrow-right.svg"),
	m_arrowDown(":/gfx/tool-box/arrow-down.svg")
{
	m_layout->setSpacing(2);
}


// The page records have no parent, so nothing else deletes them. The widgets they point to are
// children and are destroyed by the QWidget destructor afterwards.
ToolBox::~ToolBox() {
	for (Page * page : m_pages)
		delete page;
}


// The icon is rendered for the screen's ratio: at ratio 2 the 16 x 16 arrow has 32 x 32 device
// pixels.
QPixmap ToolBox::arrowPixmap(bool open) const {
	return (open ? m_arrowDown : m_arrowRight).pixmap(QSize(16, 16), devicePixelRatio(), QIcon::Normal, QIcon::Off);
}


void ToolBox::addPage(const QString & name, QWidget * widget, QIcon * icon) {
	QTVELA_ASSERT(widget != nullptr);
	// The count before appending is the new page's index: 0 for the first page, whose frame is
	// then called vFrame0.
	const unsigned int n = count();

	QVBoxLayout * pageLayout = new QVBoxLayout;
	pageLayout->setContentsMargins(0, 0, 0, 0);
	pageLayout->setSpacing(0);
	QHBoxLayout * headerLayout = new QHBoxLayout;
	headerLayout->setContentsMargins(6, 6, 2, 6);

	ClickableLabel * arrow = new ClickableLabel(static_cast<int>(n), QString(), this);
	arrow->setPixmap(arrowPixmap(false));
	arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	headerLayout->addWidget(arrow);

	ClickableLabel * iconLabel = nullptr;
	if (icon != nullptr) {
		iconLabel = new ClickableLabel(static_cast<int>(n), QString(), this);
		iconLabel->setPixmap(icon->pixmap(QSize(16, 16), devicePixelRatio(), QIcon::Normal, QIcon::Off));
		iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
		headerLayout->addWidget(iconLabel);
	}

	// Check box, stripe and information icon are created for every page but hidden. The
	// setPage...() methods only show or hide them, so their place in the header row stays fixed.
	QCheckBox * checkBox = new QCheckBox(this);
	checkBox->setFocusPolicy(Qt::NoFocus);
	checkBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	checkBox->setVisible(false);
	headerLayout->addWidget(checkBox, 0, Qt::AlignVCenter);

	QFrame * stripe = new QFrame(this);
	stripe->setObjectName(QString("ColorStripe%1").arg(n));
	stripe->setFrameShape(QFrame::NoFrame);
	stripe->setFixedSize(4, 16);
	stripe->setVisible(false);
	headerLayout->addWidget(stripe, 0, Qt::AlignVCenter);

	ClickableLabel * title = new ClickableLabel(static_cast<int>(n), name, this);
	QFont titleFont = title->font();
	titleFont.setPointSize(10);
	titleFont.setWeight(QFont::Bold);
	title->setFont(titleFont);
	title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	headerLayout->addWidget(title);

	TooltipLabel * info = new TooltipLabel(this);
	info->setContentsMargins(0, 0, 0, 0);
	info->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	info->setVisible(false);
	headerLayout->addWidget(info);
	headerLayout->addStretch(0);

	QFrame * header = new QFrame;
	header->setFrameShape(QFrame::Box);
	header->setObjectName("Header");
	header->setLayout(headerLayout);
	// an open page gives its free height to the content, not to the header row
	header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	pageLayout->addWidget(header);

	// Overrides the margins of the caller's layout; a layout installed after this call keeps its
	// own.
	if (widget->layout() != nullptr)
		widget->layout()->setContentsMargins(9, 2, 9, 9);
	pageLayout->addWidget(widget);

	QFrame * pageFrame = new QFrame(this);
	pageFrame->setObjectName(QString("vFrame%1").arg(n));
	pageFrame->setFrameShape(QFrame::Box);
	// Installing the layout makes the frame the parent of the header and of the caller's widget;
	// this is how the tool box takes ownership.
	pageFrame->setLayout(pageLayout);
	m_layout->addWidget(pageFrame);

	// an earlier filler stays in the layout, hidden; the newest one follows the last page
	m_spacer = new QWidget(this);
	// Takes the free height while the current page is folded, so the headers stay at the top
	// instead of spreading out.
	m_spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
	m_layout->addWidget(m_spacer);
	m_spacer->setVisible(false);

	Page * page = new Page;
	page->m_title = title;
	page->m_arrow = arrow;
	page->m_icon = iconLabel;
	page->m_info = info;
	page->m_widget = widget;
	page->m_headerFrame = header;
	page->m_pageFrame = pageFrame;
	page->m_colorStripe = stripe;
	page->m_checkBox = checkBox;
	page->m_toolBox = this;
	m_pages.push_back(page);
	title->setActive(false);

	connect(arrow, &ClickableLabel::clicked, this, &ToolBox::onLabelClicked);
	connect(title, &ClickableLabel::clicked, this, &ToolBox::onLabelClicked);
	if (iconLabel != nullptr)
		connect(iconLabel, &ClickableLabel::clicked, this, &ToolBox::onLabelClicked);
	// Capturing the index is enough because pages are neither removed nor reordered. The signal
	// fires only on a real change of state, and the content is already switched when
	// pageCheckedChanged() goes out.
	connect(checkBox, &QCheckBox::toggled, this, [this, n](bool checked) {
		m_pages[n]->m_widget->setEnabled(checked);
		emit pageCheckedChanged(n, checked);
	});

	updatePageBackgroundColorFromStyle();
	// Each added page therefore closes whatever page was open, opens page 0 and emits
	// indexChanged(0). Select the wanted page after the last addPage().
	setCurrentIndex(0);
}


QWidget * ToolBox::widget(unsigned int index) const {
	QTVELA_ASSERT(index < m_pages.size());
	return m_pages[index]->m_widget;
}


// Closes every page first and then opens the chosen one, so the result does not depend on what was
// open or folded before. The signal comes last, when receivers already find the finished state. A
// page hidden by setPageVisibility() stays hidden even if it becomes current.
void ToolBox::setCurrentIndex(unsigned int index) {
	QTVELA_ASSERT(index < m_pages.size());
	m_currentIndex = index;
	for (Page * page : m_pages) {
		page->m_widget->setVisible(false);
		page->m_arrow->setPixmap(arrowPixmap(false));
		page->m_title->setActive(false);
	}
	Page * current = m_pages[index];
	current->m_widget->setVisible(true);
	current->m_arrow->setPixmap(arrowPixmap(true));
	current->m_title->setActive(true);
	m_spacer->setVisible(false);
	updatePageBackgroundColorFromStyle();
	updateStretchFactors();
	emit indexChanged(index);
}


// The index is signed here, so it is checked for negative values before the cast, which would turn
// -1 into 4294967295. Hiding the current page does not select another one.
void ToolBox::setPageVisibility(int idx, bool visible) {
	QTVELA_ASSERT(idx >= 0);
	QTVELA_ASSERT(idx < (int)m_pages.size());
	m_pages[static_cast<unsigned int>(idx)]->m_pageFrame->setVisible(visible);
}


void ToolBox::setPageToolTip(unsigned int index, const QString & text) {
	QTVELA_ASSERT(index < m_pages.size());
	TooltipLabel * info = m_pages[index]->m_info;
	info->setVisible(!text.isEmpty());
	info->setTooltipText(text);
}


void ToolBox::setPageCheckable(unsigned int index, bool checkable, const QString & toolTip) {
	QTVELA_ASSERT(index < m_pages.size());
	Page * page = m_pages[index];
	page->m_checkBox->setToolTip(toolTip);
	page->m_checkBox->setVisible(checkable);
	// A page that is not checkable is enabled whatever its hidden box says; a checkable one
	// follows the box. The box keeps its state while hidden, so making the page checkable again
	// brings the old choice back.
	page->m_widget->setEnabled(!checkable || page->m_checkBox->isChecked());
}


void ToolBox::setPageChecked(unsigned int index, bool checked) {
	QTVELA_ASSERT(index < m_pages.size());
	m_pages[index]->m_checkBox->setChecked(checked);
}


bool ToolBox::isPageChecked(unsigned int index) const {
	QTVELA_ASSERT(index < m_pages.size());
	return m_pages[index]->m_checkBox->isChecked();
}


void ToolBox::setPageColor(unsigned int index, const QColor & color) {
	QTVELA_ASSERT(index < m_pages.size());
	QFrame * stripe = m_pages[index]->m_colorStripe;
	if (color.isValid()) {
		// The selector names the stripe itself. name() gives the colour as #rrggbb, so any
		// transparency is dropped.
		stripe->setStyleSheet(QString("QFrame#%1 { background-color: %2; border-radius: 2px; }")
							  .arg(stripe->objectName(), color.name()));
		stripe->setVisible(true);
	}
	else {
		stripe->setVisible(false);
		stripe->setStyleSheet(QString());
	}
}


// Each channel is limited separately: 230 becomes 244, while 250 would be 264 and becomes 255.
QColor ToolBox::pageBackgroundColor(const QColor & window) {
	// a little lighter than the window, white at most
	return QColor(qMin(window.red() + 14, 255), qMin(window.green() + 14, 255), qMin(window.blue() + 14, 255));
}


// Reads the application's palette, not the widget's own. As setCurrentIndex() calls this too, a
// changed palette is picked up at the next page switch at the latest.
void ToolBox::updatePageBackgroundColorFromStyle() {
	const QPalette pal = QApplication::palette();
	const QString background = pageBackgroundColor(pal.color(QPalette::Window)).name();
	const QString shadow = pal.color(QPalette::Shadow).name();
	for (Page * page : m_pages) {
		// QLabel is a QFrame as well, so a rule without the object name would also give the labels
		// inside the frame this background and border.
		page->m_pageFrame->setStyleSheet(QString("QFrame#%1 {border-radius: 5px; background-color: %2; border: 0px solid %3}")
										 .arg(page->m_pageFrame->objectName(), background, shadow));
		page->m_headerFrame->setStyleSheet(QString("QFrame#Header {border-radius: 5px; background-color: %1; border: 0px solid %3}")
										   .arg(background, shadow));
	}
}


// isVisibleTo() asks whether the content would show if the tool box did, so the factors are right
// even before the tool box is first shown; isVisible() would give 0 for every page then.
void ToolBox::updateStretchFactors() {
	for (Page * page : m_pages)
		m_layout->setStretchFactor(page->m_pageFrame, page->m_widget->isVisibleTo(this) ? 1 : 0);
}


// Needs sender(), so it works only as a slot of a ClickableLabel. Example with page 0 current: a
// click on header 2 opens page 2, a second click folds it without a signal, and a third unfolds it
// and emits indexChanged(2). The current index and the active title stay while the page is folded.
void ToolBox::onLabelClicked() {
	const ClickableLabel * label = qobject_cast<const ClickableLabel *>(sender());
	QTVELA_ASSERT(label != nullptr);
	const unsigned int index = static_cast<unsigned int>(label->id());
	if (index != m_currentIndex) {
		setCurrentIndex(index);
		return;
	}
	// the current page folds in or out
	Page * page = m_pages[index];
	const bool wasOpen = page->m_widget->isVisibleTo(this);
	page->m_widget->setVisible(!wasOpen);
	page->m_arrow->setPixmap(arrowPixmap(!wasOpen));
	// With the current page folded, all page frames have stretch 0 and the filler takes the
	// remaining height; unfolding hides it again.
	m_spacer->setVisible(wasOpen);
	updateStretchFactors();
	if (!wasOpen)
		emit indexChanged(m_currentIndex);
}

} // namespace QtVela
