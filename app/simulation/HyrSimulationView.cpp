#include "HyrSimulationView.h"
#include "ui_HyrSimulationView.h"

#include <QStackedWidget>
#include <QTabWidget>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

namespace {

/*! Whether the input shows once the view shows, or lies on a page behind another of a tab
	widget, on a tab the user can turn to: nothing between it and the view is hidden but such
	pages (the view hidden by the main window itself).
*/
bool shownOnceTheViewShows(const QWidget * input, const QWidget * view) {
	for (const QWidget * w = input; w != nullptr && w != view; w = w->parentWidget()) {
		if (!w->isHidden())
			continue;
		const QStackedWidget * stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
		const QTabWidget * tabs = stack != nullptr ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
		const int index = tabs != nullptr ? tabs->indexOf(const_cast<QWidget *>(w)) : -1;
		if (index < 0 || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
			return false;
	}
	return true;
}

} // namespace


HyrSimulationView::HyrSimulationView(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationView)
{
	m_ui->setupUi(this);
	m_ui->mainLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->scrollAreaWidgetLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->tabWidget->setCurrentWidget(m_ui->tabModelOptions);
	// a refused option on a tab holds the start back as one on the start page does
	m_ui->widget_4->setInputArea(this);
}


HyrSimulationView::~HyrSimulationView() {
	delete m_ui;
}


void HyrSimulationView::startSimulation() {
	m_ui->widget_4->on_pushButtonStart_clicked();
}


bool HyrSimulationView::holdsRefusedInput() const {
	if (!isHidden())
		return QtVela::firstRefusingInput(const_cast<HyrSimulationView *>(this)) != nullptr;
	// the start's look at the fields passes over the fields of a hidden view: the fields as it
	// finds them once the view shows
	for (const QtVela::ValidatingLineEdit * edit : findChildren<QtVela::ValidatingLineEdit *>()) {
		if (edit->isEnabled() && !edit->isReadOnly() && !edit->isValid() && shownOnceTheViewShows(edit, this))
			return true;
	}
	for (const QtVela::DoubleSpinBox * box : findChildren<QtVela::DoubleSpinBox *>()) {
		if (box->isEnabled() && !box->isReadOnly() && !box->refusalOfShownText().isEmpty()
			&& shownOnceTheViewShows(box, this))
			return true;
	}
	return false;
}
