/*
 * Folds a content panel below a title button in and out by animating the panel's maximum height.
 * The inner widgets exist only once initLayout() has run, so setTitle(), setContentWidget() and
 * showEvent() call it first, and setExpanded() leaves the button alone until then. Afterwards the
 * button's checked state drives the folding: a click or setExpanded() toggles it, and onToggled()
 * starts an animation whose end handler settles the panel and emits the signal. m_animation is
 * non-null only while a fold is running, which tells the next toggle that it has to stop one
 * first.
 */
#include "QtVela_ExpandableWidget.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace QtVela {

namespace {

/*! %1 background, %2 border colour. */
const char * const PANEL_STYLE_SHEET =
	"QtVela--ExpandableWidget > QFrame {  border: 0px solid %2;  border-radius: 5px;  background-color: %1;}";

/*! Moves the items of a layout that a form placed on the widget into 'target': a grid keeps
	every item's cell, any other layout is stacked vertically without spacing.
*/
void moveFormLayout(QLayout * formLayout, QWidget * target) {
	if (QGridLayout * oldGrid = qobject_cast<QGridLayout *>(formLayout)) {
		QGridLayout * grid = new QGridLayout(target);
		grid->setContentsMargins(0, 0, 0, 0);
		while (oldGrid->count() > 0) {
			int row, column, rowSpan, columnSpan;
			// The cell is read before takeAt(), which removes the item; the next item then moves
			// up to index 0.
			oldGrid->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
			QLayoutItem * item = oldGrid->takeAt(0);
			if (QWidget * w = item->widget()) {
				grid->addWidget(w, row, column, rowSpan, columnSpan);
				// Only the wrapper around the widget is left over, as addWidget() makes a new one.
				// A nested layout or a spacer is the item itself and passes to the new grid, so it
				// is not deleted.
				delete item;
			}
			else if (QLayout * l = item->layout())
				grid->addLayout(l, row, column, rowSpan, columnSpan);
			else
				grid->addItem(item, row, column, rowSpan, columnSpan);
		}
		return;
	}
	QVBoxLayout * box = new QVBoxLayout(target);
	box->setContentsMargins(0, 0, 0, 0);
	box->setSpacing(0);
	while (formLayout->count() > 0) {
		QLayoutItem * item = formLayout->takeAt(0);
		if (QWidget * w = item->widget()) {
			box->addWidget(w);
			delete item;
		}
		else if (QLayout * l = item->layout())
			box->addLayout(l);
		else
			box->addItem(item);
	}
}

} // namespace


ExpandableWidget::ExpandableWidget(QWidget * parent) :
	QWidget(parent)
{
}


ExpandableWidget::~ExpandableWidget() {
	// while expanded the spacer is in no layout
	if (m_spacer != nullptr && m_mainLayout->indexOf(m_spacer) < 0)
		delete m_spacer;
}


void ExpandableWidget::setTitle(const QString & title) {
	m_title = title;
	initLayout();
	m_toggleButton->setText(m_title);
}


void ExpandableWidget::setExpanded(bool expanded) {
	m_expanded = expanded;
	if (m_built && m_toggleButton->isChecked() != expanded)
		m_toggleButton->setChecked(expanded); // runs onToggled()
}


void ExpandableWidget::setContentWidget(QWidget * widget) {
	initLayout();
	QLayout * panelLayout = m_panel->layout();
	while (QLayoutItem * item = panelLayout->takeAt(0)) {
		delete item->widget();
		delete item;
	}
	if (widget != nullptr)
		panelLayout->addWidget(widget);
}


QColor ExpandableWidget::panelBackground(const QColor & window) {
	// For example (250, 240, 100) gives (255, 254, 114).
	return QColor(std::min(window.red() + 14, 255), std::min(window.green() + 14, 255),
				  std::min(window.blue() + 14, 255));
}


void ExpandableWidget::showEvent(QShowEvent * event) {
	initLayout();
	QWidget::showEvent(event);
}


void ExpandableWidget::initLayout() {
	if (m_built)
		return;
	m_built = true;

	// children placed by a form: into a content widget that goes into the panel below
	QWidget * formContent = nullptr;
	if (QLayout * formLayout = layout()) {
		formContent = new QWidget(this);
		moveFormLayout(formLayout, formContent);
		// A widget has one layout at a time: the emptied form layout must go before m_mainLayout
		// can be installed.
		delete formLayout;
	}

	m_toggleButton = new QToolButton(this);
	m_panel = new QFrame(this);

	m_toggleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
	m_toggleButton->setArrowType(m_expanded ? Qt::DownArrow : Qt::RightArrow);
	m_toggleButton->setCheckable(true);
	m_toggleButton->setChecked(m_expanded);
	m_toggleButton->setAutoRaise(true);
	m_toggleButton->setText(m_title);

	m_panel->setFrameShape(QFrame::NoFrame);
	m_panel->setAutoFillBackground(true);
	const QPalette::ColorGroup group = palette().currentColorGroup();
	const QColor window = palette().color(group, QPalette::Window);
	const QColor border = palette().color(group, QPalette::Shadow);
	// The child selector matches frames directly below this widget, so frames deeper in the
	// content are not styled by it. Style sheets write the namespace separator "::" as "--".
	m_panel->setStyleSheet(QString(PANEL_STYLE_SHEET).arg(panelBackground(window).name(), border.name()));
	m_panel->setVisible(m_expanded);
	QVBoxLayout * panelLayout = new QVBoxLayout(m_panel);
	panelLayout->setContentsMargins(6, 6, 6, 6);
	m_panel->setMaximumHeight(m_expanded ? QWIDGETSIZE_MAX : 0);

	m_headerLayout = new QHBoxLayout;
	m_headerLayout->addWidget(m_toggleButton);
	m_headerLayout->addStretch();
	m_mainLayout = new QVBoxLayout(this);
	m_mainLayout->addLayout(m_headerLayout, 0);
	m_mainLayout->addWidget(m_panel, 1);

	// Takes the free height while the panel is hidden, so that the header stays at the top.
	m_spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
	if (!m_expanded)
		m_mainLayout->addItem(m_spacer);
	m_mainLayout->setContentsMargins(0, 0, 0, 0);
	m_mainLayout->setSpacing(5);

	// Connected after setChecked() above, since a section built expanded would otherwise start an
	// animation during its construction.
	connect(m_toggleButton, &QToolButton::toggled, this, &ExpandableWidget::onToggled);

	if (formContent != nullptr)
		panelLayout->addWidget(formContent);
}


void ExpandableWidget::stopAnimation() {
	// a stopped animation never reaches its end handling
	disconnect(m_animation, nullptr, this, nullptr);
	m_animation->stop();
	m_animation->deleteLater();
	m_animation = nullptr;
}


void ExpandableWidget::onToggled(bool checked) {
	m_expanded = checked;
	int startHeight;
	int endHeight;
	if (checked) {
		m_toggleButton->setArrowType(Qt::DownArrow);
		if (m_animation != nullptr) {
			stopAnimation();
			// The stopped collapse had put the spacer back at its start; the opening panel needs
			// that room.
			m_mainLayout->removeItem(m_spacer);
		}
		m_panel->show();
		startHeight = 0;
		endHeight = m_panel->sizeHint().height();
	}
	else {
		m_toggleButton->setArrowType(Qt::RightArrow);
		if (m_animation != nullptr) {
			stopAnimation();
			m_panel->setMaximumHeight(0);
		}
		// An expansion stopped midway may have left the spacer in the layout; taking it out first
		// keeps it from being added twice. removeItem() does not delete it.
		m_mainLayout->removeItem(m_spacer);
		m_mainLayout->addItem(m_spacer);
		startHeight = m_panel->sizeHint().height();
		endHeight = 0;
	}

	// With a size hint height of 120 an expansion runs from 0 to 120; the end handler then lifts
	// the limit, so that the content can grow later.
	m_animation = new QPropertyAnimation(m_panel, "maximumHeight", this);
	m_animation->setDuration(m_animationDuration);
	m_animation->setStartValue(startHeight);
	m_animation->setEndValue(endHeight);
	m_animation->setEasingCurve(QEasingCurve::InOutQuad);
	connect(m_animation, &QPropertyAnimation::finished, this, [this, checked]() {
		if (checked) {
			m_panel->setMaximumHeight(QWIDGETSIZE_MAX);
			m_mainLayout->removeItem(m_spacer);
			// Cleared before the signal, so that a slot that toggles again does not find a
			// finished animation, which deletes itself.
			m_animation = nullptr;
			emit expanded();
		}
		else {
			m_panel->hide();
			m_animation = nullptr;
			emit collapsed();
		}
	});
	m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace QtVela
