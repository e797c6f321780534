/*
 * Shows a section with a dark header bar, whose buttons and title are clickable, above a content
 * widget that can be folded away. A click on the shade button or the title reaches
 * onShadeButtonClicked(), which chooses between collapse() and expand(); the other header buttons
 * are only passed on as signals. Four things describe the open state and have to change together:
 * the content's visibility, the shade button's check mark, m_expanded and the maximum height.
 * collapse(), expand() and readSettings() each set all four. Exclusive sections in the same parent
 * layout also close each other when one opens.
 */
#include "QtVela_FeatureWidget.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "QtVela_ActiveLabel.h"
#include "QtVela_Assert.h"
#include "QtVela_IconButton.h"

namespace QtVela {

namespace {

/*! Height of the header bar; also the least height of a collapsed section. */
const int HEADER_HEIGHT = 20;

/*! An icon button of the header, a child of the feature widget (which its shortcut belongs to). */
IconButton * createButton(QWidget * featureWidget, const char * normal, const char * hover, const char * disabled,
						  const char * checked, const char * checkedHover, const char * checkedDisabled,
						  const QKeySequence & shortcut = QKeySequence())
{
	auto pixmap = [](const char * path) { return path == nullptr ? QPixmap() : QPixmap(QString(path)); };
	IconButton * button = new IconButton(featureWidget);
	button->setNormalIcons(pixmap(normal), pixmap(hover), pixmap(disabled));
	button->setCheckedIcons(pixmap(checked), pixmap(checkedHover), pixmap(checkedDisabled));
	if (!shortcut.isEmpty())
		button->setShortCut(shortcut);
	return button;
}

/*! The content of a section made without one. */
QWidget * createPlaceholder(QWidget * parent) {
	QWidget * placeholder = new QWidget(parent);
	QVBoxLayout * layout = new QVBoxLayout(placeholder);
	layout->setObjectName("Layout");
	QLabel * label = new QLabel("content\nplaceholder", placeholder);
	label->setObjectName("Label");
	layout->addWidget(label);
	placeholder->setMinimumSize(16, 16);
	placeholder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	return placeholder;
}

} // namespace


// Builds the header and the content and leaves the section open. A null contentWidget is replaced
// by a placeholder, so m_contentWidget is never null afterwards and the other methods use it
// without a test.
FeatureWidget::FeatureWidget(QWidget * parent, QWidget * contentWidget, int visibleButtons) :
	QWidget(parent)
{
	const char * const arrows = ":/gfx/featureWidget/arrow_16x16/";
	const QString rightMiddle = QString(arrows) + "right/background/arrow_right_middle.png";
	const QString rightLight = QString(arrows) + "right/background/arrow_right_light.png";
	const QString downMiddle = QString(arrows) + "down/background/arrow_down_middle_background.png";
	const QString downLight = QString(arrows) + "down/background/arrow_down_light_background.png";
	m_shadeButton = new IconButton(this);
	m_shadeButton->setNormalIcons(QPixmap(rightMiddle), QPixmap(rightLight), QPixmap(rightLight));
	m_shadeButton->setCheckedIcons(QPixmap(downMiddle), QPixmap(downLight), QPixmap(downLight));
	// The only button made checkable here: checked means that the section is open, and the checked
	// icons are accordingly the downward arrows.
	m_shadeButton->setCheckable(true);

	m_recycleButton = createButton(this,
		":/gfx/featureWidget/recycle_16x16/03_recycle_enabled_background_16x16.png",
		":/gfx/featureWidget/recycle_16x16/04_recycle_hover_background_16x16.png",
		":/gfx/featureWidget/recycle_16x16/01_recycle_disabled_background_16x16.png",
		nullptr,
		":/gfx/featureWidget/recycle_16x16/05_recycle_enabled_checked_background_16x16.png",
		":/gfx/featureWidget/recycle_16x16/06_recycle_hover_checked_background_16x16.png");
	m_copyButton = createButton(this,
		":/gfx/featureWidget/copy_16x16/circular/03_copy_enabled_background_16x16.png",
		":/gfx/featureWidget/copy_16x16/circular/04_copy_hover_background_16x16.png",
		":/gfx/featureWidget/copy_16x16/circular/01_copy_disabled_background_16x16.png",
		nullptr,
		":/gfx/featureWidget/copy_16x16/circular/05_copy_enabled_checked_background_16x16.png",
		":/gfx/featureWidget/copy_16x16/circular/06_copy_hover_checked_background_16x16.png");
	m_plusButton = createButton(this,
		":/gfx/featureWidget/plus_16x16/03_plus_enabled_background_16x16.png",
		":/gfx/featureWidget/plus_16x16/04_plus_hover_background_16x16.png",
		":/gfx/featureWidget/plus_16x16/01_plus_disabled_background_16x16.png",
		nullptr,
		":/gfx/featureWidget/plus_16x16/05_plus_enabled_checked_background_16x16.png",
		":/gfx/featureWidget/plus_16x16/06_plus_hover_checked_background_16x16.png");
	m_minusButton = createButton(this,
		":/gfx/featureWidget/minus_16x16/03_minus_enabled_background_16x16.png",
		":/gfx/featureWidget/minus_16x16/04_minus_hover_background_16x16.png",
		":/gfx/featureWidget/minus_16x16/01_minus_disabled_background_16x16.png",
		nullptr,
		":/gfx/featureWidget/minus_16x16/05_minus_enabled_checked_background_16x16.png",
		":/gfx/featureWidget/minus_16x16/06_minus_hover_checked_background_16x16.png",
		QKeySequence(Qt::Key_Delete));
	const char * const up = ":/gfx/featureWidget/moveButtons_16x16/up.png";
	const char * const upDisabled = ":/gfx/featureWidget/moveButtons_16x16/up-disabled.png";
	m_moveUpButton = createButton(this, up, up, upDisabled, up, up, upDisabled,
		QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
	const char * const down = ":/gfx/featureWidget/moveButtons_16x16/down.png";
	const char * const downDisabled = ":/gfx/featureWidget/moveButtons_16x16/down-disabled.png";
	m_moveDownButton = createButton(this, down, down, downDisabled, down, down, downDisabled,
		QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));

	connect(m_shadeButton, qOverload<bool>(&IconButton::clicked), this, &FeatureWidget::onShadeButtonClicked);
	connect(m_recycleButton, qOverload<>(&IconButton::clicked), this, &FeatureWidget::recycleClicked);
	connect(m_copyButton, qOverload<>(&IconButton::clicked), this, &FeatureWidget::copyClicked);
	connect(m_plusButton, qOverload<>(&IconButton::clicked), this, &FeatureWidget::plusClicked);
	connect(m_minusButton, qOverload<>(&IconButton::clicked), this, &FeatureWidget::minusClicked);
	connect(m_moveUpButton, qOverload<>(&IconButton::clicked), this, &FeatureWidget::moveUpClicked);
	connect(m_moveDownButton, qOverload<>(&IconButton::clicked), this, &FeatureWidget::moveDownClicked);

	m_titleLabel = new ActiveLabel(this);
	m_titleLabel->setMaximumHeight(HEADER_HEIGHT);
	// A click on the title folds as the shade button does, but leaves that button untoggled;
	// collapse() and expand() therefore bring its check mark into line themselves.
	connect(m_titleLabel, &ActiveLabel::clicked, this, &FeatureWidget::onShadeButtonClicked);

	m_contentWidget = contentWidget != nullptr ? contentWidget : createPlaceholder(this);

	QWidget * header = new QWidget(this);
	header->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
	header->setMinimumHeight(HEADER_HEIGHT);
	header->setMaximumHeight(HEADER_HEIGHT);
	QPalette pal = header->palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(73, 73, 73)));
	header->setPalette(pal);
	// Without this the header would not paint the Window brush set in its palette.
	header->setAutoFillBackground(true);
	QHBoxLayout * headerLayout = new QHBoxLayout(header);
	headerLayout->setSpacing(4);
	headerLayout->addWidget(m_shadeButton);
	headerLayout->addSpacing(5);
	headerLayout->addWidget(m_titleLabel);
	headerLayout->addStretch();
	for (IconButton * b : {m_moveUpButton, m_moveDownButton, m_plusButton, m_minusButton, m_copyButton, m_recycleButton})
		headerLayout->addWidget(b);
	headerLayout->setContentsMargins(0, 0, 2, 0);

	m_mainLayout = new QVBoxLayout;
	// With stretch 0 against 1 the content gets all additional height, and the header keeps its
	// fixed 20 pixels.
	m_mainLayout->addWidget(header, 0);
	m_mainLayout->addWidget(m_contentWidget, 1);
	m_mainLayout->setSpacing(0);
	m_mainLayout->setContentsMargins(0, 0, 0, 0);
	// Makes the header and the content children of this widget. It has to come before expand(),
	// whose isVisibleTo(this) test follows the chain of parents.
	setLayout(m_mainLayout);

	setVisibleButtons(visibleButtons);
	m_contentWidget->hide();
	// This emits expanded() before a caller can have connected to it, so owners that need the
	// first state have to ask for it.
	expand();
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}


FeatureWidget::~FeatureWidget() {
	// each button takes its shortcut (a child of this widget) with it
	delete m_shadeButton;
	// A deleted child leaves its parent at once, so the base destructor does not delete the
	// buttons a second time.
	delete m_plusButton;
	delete m_minusButton;
	delete m_copyButton;
	delete m_recycleButton;
	delete m_moveUpButton;
	delete m_moveDownButton;
}


QString FeatureWidget::title() const {
	return m_titleLabel->text();
}


// The label holds the only copy of the title. settingsKey() is built from it, so the title has to
// be the same at writeSettings() and readSettings(), or the stored state is not found.
void FeatureWidget::setTitle(const QString & title) {
	m_titleLabel->setText(title);
}


// Takes over a new content, which must not be null, and deletes the former one; passing the
// present content again keeps it. The call always ends in a full expand(), so expanded() is
// emitted even if the section was open before, and an exclusive section closes its exclusive
// siblings.
void FeatureWidget::setContentWidget(QWidget * contentWidget) {
	QTVELA_ASSERT(contentWidget != nullptr);
	if (contentWidget != m_contentWidget)
		delete m_contentWidget;
	m_contentWidget = contentWidget;
	m_contentWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
	m_mainLayout->addWidget(m_contentWidget, 1);
	// hidden first, as in the constructor, so that expand() always shows it and the section
	// ends up expanded whatever state it was in
	m_contentWidget->hide();
	expand();
}


// Shows exactly the buttons whose flags are set and hides the rest. Without ShadeButton the title
// does not fold the section either, because onShadeButtonClicked() returns at once; collapse() and
// expand() still work when called from code.
void FeatureWidget::setVisibleButtons(int visibleButtons) {
	m_shadeButton->setVisible(visibleButtons & ShadeButton);
	m_plusButton->setVisible(visibleButtons & PlusButton);
	m_minusButton->setVisible(visibleButtons & MinusButton);
	m_copyButton->setVisible(visibleButtons & CopyButton);
	m_recycleButton->setVisible(visibleButtons & RecycleButton);
	m_moveUpButton->setVisible(visibleButtons & MoveUpButton);
	m_moveDownButton->setVisible(visibleButtons & MoveDownButton);
}


// Leaves out the shade button, so a disabled section can still be folded. QWidget::setEnabled() is
// not virtual: a call through a QWidget pointer does not come here and disables the whole widget,
// shade button included.
void FeatureWidget::setEnabled(bool enabled) {
	for (IconButton * b : {m_plusButton, m_minusButton, m_copyButton, m_recycleButton, m_moveUpButton, m_moveDownButton})
		b->setEnabled(enabled);
	m_contentWidget->setEnabled(enabled);
}


bool FeatureWidget::isCollapsed() const {
	return m_shadeButton->isChecked();
}


// The title "Mesh" gives the key "Meshchecked". Sections with the same title share one entry
// unless the settings are in different groups.
QString FeatureWidget::settingsKey() const {
	return QString("%1checked").arg(title());
}


// The label is limited to HEADER_HEIGHT, so a label of 16 pixels gives 20, and so does one of 20.
int FeatureWidget::collapsedHeight() const {
	return std::max(m_titleLabel->height(), HEADER_HEIGHT);
}


void FeatureWidget::writeSettings(QSettings & settings) {
	settings.setValue(settingsKey(), m_shadeButton->isChecked());
}


// Restores the state without going through collapse() or expand(): no signal is emitted and no
// exclusive sibling is closed. Without a stored value the button's present state is the default,
// so the section stays as it is.
void FeatureWidget::readSettings(QSettings & settings) {
	const bool open = settings.value(settingsKey(), m_shadeButton->isChecked()).toBool();
	m_shadeButton->setChecked(open);
	m_contentWidget->setVisible(open);
	// the height limit and the open flag follow, so that the restored section folds by the
	// next click (and an exclusive one restored closed can be opened again)
	m_expanded = open;
	setMaximumHeight(open ? 20000 : collapsedHeight());
}


// Does nothing on a hidden content, so collapsed() is emitted once per change. The height limit
// makes the section give its room back to the parent's layout.
void FeatureWidget::collapse() {
	if (!m_contentWidget->isVisibleTo(this))
		return;
	m_contentWidget->hide();
	if (m_shadeButton->isChecked())
		m_shadeButton->setChecked(false);
	m_expanded = false;
	setMaximumHeight(collapsedHeight());
	emit collapsed(this);
}


// Does nothing when the content is already shown, which is why callers that need the whole
// sequence hide it first. The height limit is lifted before the content appears, and expanded()
// comes last, after the collapsed() signals of the siblings.
void FeatureWidget::expand() {
	if (m_contentWidget->isVisibleTo(this))
		return;
	setMaximumHeight(20000);
	m_contentWidget->show();
	if (m_exclusive) {
		QLayout * siblings = parentWidget() != nullptr ? parentWidget()->layout() : nullptr;
		if (siblings != nullptr) {
			for (int i = 0; i < siblings->count(); ++i) {
				// Spacers and nested layouts have no widget(), and the cast turns null and other
				// widget types into null. If A and C are exclusive and B is not, opening A closes
				// C and leaves B alone.
				FeatureWidget * sibling = qobject_cast<FeatureWidget *>(siblings->itemAt(i)->widget());
				if (sibling != nullptr && sibling != this && sibling->isExclusive())
					sibling->collapse();
			}
		}
	}
	if (!m_shadeButton->isChecked())
		m_shadeButton->setChecked(true);
	m_expanded = true;
	emit expanded(this);
}


// Ignores the passed state and goes by the content's visibility, so button and title clicks act
// alike. An open exclusive section cannot be closed by a click; it closes when an exclusive
// sibling opens or when collapse() is called.
void FeatureWidget::onShadeButtonClicked(bool) {
	if (!m_shadeButton->isVisibleTo(this))
		return;
	if (m_expanded && m_exclusive) {
		// the shade button has toggled itself on the click: it stays checked
		m_shadeButton->setChecked(true);
		return;
	}
	if (m_contentWidget->isVisibleTo(this))
		collapse();
	else
		expand();
}


void FeatureWidget::on_recycleButton_clicked() {
	emit recycleClicked();
}

} // namespace QtVela
