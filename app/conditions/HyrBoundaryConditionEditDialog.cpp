/*
 * Fills the dialog's widgets and pages from one boundary condition, checks the input on OK and
 * rebuilds the condition from what is shown. The type decides which kinds are listed, and type and
 * kind together pick the page on top; the pages live as long as the dialog. What edit() records
 * right after filling is compared again once the dialog closes, to tell an untouched condition
 * from an edited one. Storing validates nothing, so it relies on accept() having let the dialog
 * close. Schedules are looked up in the project at each use and changed there only through undo
 * commands.
 */
#include "HyrBoundaryConditionEditDialog.h"
#include "ui_HyrBoundaryConditionEditDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include <QtVela_WindowGeometry.h>

#include "HyrBoundaryConditionWidgetAirConvection.h"
#include "HyrBoundaryConditionWidgetHeatCond.h"
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "HyrBoundaryConditionWidgetLongWaveRadiation.h"
#include "HyrBoundaryConditionWidgetShortWaveRadiation.h"
#include "HyrBoundaryConditionWidgetSolutionContact.h"
#include "HyrBoundaryConditionWidgetVOCDiffusion.h"
#include "HyrBoundaryConditionWidgetVapDiff.h"
#include "HyrBoundaryConditionWidgetWaterContact.h"
#include "HyrBoundaryConditionWidgetWindDrivenRain.h"
#include "HyrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"
#include "HyrEditHelpers.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifySchedule.h"
#include "KeywordListQt.h"

using HYGRION::BoundaryCond;

namespace {

/*! The kinds each type offers, in list order. */
const std::vector<int> & kindsOfType(int type) {
	// The row position is the type's number, so the rows must stay in the order of the type
	// enumeration. A type without a row would get an empty list, which disables the kind list in
	// the dialog.
	static const std::vector<int> KINDS[BoundaryCond::NUM_BC] = {
		{ BoundaryCond::BK_SURFACEVALUE, BoundaryCond::BK_IMPOSEDFLUX, BoundaryCond::BK_EXCHANGE,
		  BoundaryCond::BK_EXCHANGEVELOCITY, BoundaryCond::BK_PIPECOLLECTOR },			// HeatConduction
		{ BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_EXCHANGEVELOCITY },				// VaporDiffusion
		{ BoundaryCond::BK_IMPOSEDFLUX, BoundaryCond::BK_STANDARDRAINMODEL,
		  BoundaryCond::BK_ASHRAE160RAINMODEL },											// WindDrivenRain
		{ BoundaryCond::BK_IMPOSEDFLUX, BoundaryCond::BK_STANDARDRADIATIONMODEL },		// ShortWaveRadiation
		{ BoundaryCond::BK_IMPOSEDFLUX, BoundaryCond::BK_LONGWAVECOMPONENTS },			// LongWaveRadiation
		{ BoundaryCond::BK_IMPOSEDFLUX, BoundaryCond::BK_SURFACEVALUE,
		  BoundaryCond::BK_HYDROSTATICPROFILE },											// WaterContact
		{ BoundaryCond::BK_EXCHANGE },													// AirConvection
		{ BoundaryCond::BK_EXCHANGE },													// VOCDiffusion
		{ BoundaryCond::BK_IMPOSEDFLUX, BoundaryCond::BK_SURFACEVALUE,
		  BoundaryCond::BK_HYDROSTATICPROFILE }											// SolutionContact
	};
	// Static because the function returns a reference, which must outlive the call.
	static const std::vector<int> NONE;
	return type >= 0 && type < BoundaryCond::NUM_BC ? KINDS[type] : NONE;
}

/*! The kind preselected for each type until the user chooses another. */
const int DEFAULT_KINDS[BoundaryCond::NUM_BC] = {
	BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_STANDARDRAINMODEL,
	BoundaryCond::BK_STANDARDRADIATIONMODEL, BoundaryCond::BK_LONGWAVECOMPONENTS, BoundaryCond::BK_SURFACEVALUE,
	BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_SURFACEVALUE
};

/*! "<description> [<keyword>]" of a value of the category. */
QString entryText(const char * category, int value) {
	// Both texts go into one arg() call, so a "%2" inside a description is not replaced by the
	// keyword.
	return QString("%1 [%2]").arg(KeywordListQt::Description(category, value),
								  QString::fromStdString(HYGRION::KeywordList::Keyword(category, value)));
}

// The project's own list, not a copy. Adding a schedule can move its elements, so no reference to
// an element may be kept across the push of an undo command.
const std::vector<HYGRION::Schedule> & schedules() {
	return HyrProjectHandler::instance().project().m_conditions.m_scheduleList;
}

} // namespace


HyrBoundaryConditionEditDialog::HyrBoundaryConditionEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrBoundaryConditionEditDialog)
{
	m_ui->setupUi(this);

	// The first addItem() makes entry 0 current. Unblocked, that would run the type slot, which
	// setupUi() has already connected, while m_pages still holds no valid pointers.
	m_ui->comboBoxType->blockSignals(true);
	for (int t = 0; t < BoundaryCond::NUM_BC; ++t)
		m_ui->comboBoxType->addItem(entryText("BoundaryCond::condition_t", t));
	m_ui->comboBoxType->blockSignals(false);
	m_ui->comboBoxKind->setEnabled(false);

	m_pages[BoundaryCond::BC_HEAT_CONDUCTION] = new HyrBoundaryConditionWidgetHeatCond(this);
	m_pages[BoundaryCond::BC_VAPOR_DIFFUSION] = new HyrBoundaryConditionWidgetVapDiff(this);
	m_pages[BoundaryCond::BC_WIND_DRIVEN_RAIN] = new HyrBoundaryConditionWidgetWindDrivenRain(this);
	m_pages[BoundaryCond::BC_SHORT_WAVE_RADIATION] = new HyrBoundaryConditionWidgetShortWaveRadiation(this);
	m_pages[BoundaryCond::BC_LONG_WAVE_RADIATION] = new HyrBoundaryConditionWidgetLongWaveRadiation(this);
	m_pages[BoundaryCond::BC_WATER_CONTACT] = new HyrBoundaryConditionWidgetWaterContact(this);
	m_pages[BoundaryCond::BC_AIR_CONVECTION] = new HyrBoundaryConditionWidgetAirConvection(this);
	m_pages[BoundaryCond::BC_VOC_DIFFUSION] = new HyrBoundaryConditionWidgetVOCDiffusion(this);
	m_pages[BoundaryCond::BC_SOLUTION_CONTACT] = new HyrBoundaryConditionWidgetSolutionContact(this);
	m_kindPages[std::make_pair(int(BoundaryCond::BC_HEAT_CONDUCTION), int(BoundaryCond::BK_PIPECOLLECTOR))] =
		new HyrBoundaryConditionWidgetHeatCondPipeModel(this);
	m_kindPages[std::make_pair(int(BoundaryCond::BC_WIND_DRIVEN_RAIN), int(BoundaryCond::BK_ASHRAE160RAINMODEL))] =
		new HyrBoundaryConditionWidgetWindDrivenRainASHRAE160(this);

	// The order in the stack does not matter, since pages are brought to the top by pointer and
	// not by position.
	for (HyrBoundaryConditionAbstractWidget * page : m_pages)
		m_ui->stackedWidget->addWidget(page);
	for (const auto & kindPage : m_kindPages)
		m_ui->stackedWidget->addWidget(kindPage.second);
	// Each page needs a layout by the end of its constructor; the result of layout() is used
	// without a check.
	for (int i = 0; i < m_ui->stackedWidget->count(); ++i)
		m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->stackedWidget->setContentsMargins(0, 0, 0, 0);

	// the page scrolls up and down where the screen is lower than the page (the pipe collector's
	// adaptive model in German at 800 pixels): OK and Cancel stay on the screen
	m_pageArea = new QScrollArea(this);
	m_pageArea->setObjectName("scrollAreaPage");
	m_pageArea->setFrameShape(QFrame::NoFrame);
	m_pageArea->setWidgetResizable(true);
	m_pageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	// replaceWidget() hands back the layout item that held the stack, and the caller owns it. Only
	// that item is deleted; the stack itself lives on and moves into the scroll area on the next
	// line.
	delete layout()->replaceWidget(m_ui->stackedWidget, m_pageArea);
	m_pageArea->setWidget(m_ui->stackedWidget);
	// (sized while shown: asked for its least size before its lists are filled, the kind list
	// would keep the least width of an empty list)
	m_ui->stackedWidget->installEventFilter(this);

	// Starting values only: edit() and each choice in the kind list overwrite the entry of the
	// type concerned.
	for (int t = 0; t < BoundaryCond::NUM_BC; ++t)
		m_kindByType[t] = DEFAULT_KINDS[t];
}


HyrBoundaryConditionEditDialog::~HyrBoundaryConditionEditDialog() {
	delete m_ui;
}


// The stack gets a LayoutRequest when its least size may have changed, for instance after a page
// switch or when a page shows or hides rows. The event is only observed and still goes on to its
// receiver.
bool HyrBoundaryConditionEditDialog::eventFilter(QObject * watched, QEvent * event) {
	if (watched == m_ui->stackedWidget && event->type() == QEvent::LayoutRequest)
		fitPageArea();
	return QDialog::eventFilter(watched, event);
}


// Layout requests that arrive while the dialog is hidden are ignored by fitPageArea(), so the size
// is caught up here. The dialog already counts as visible when its show event arrives.
void HyrBoundaryConditionEditDialog::showEvent(QShowEvent * event) {
	fitPageArea();
	// the dialog takes the area's least size before it appears
	layout()->activate();
	QDialog::showEvent(event);
}


// Example: if the dialog may be 1000 high, the rest takes 200 and the page needs 900, the area
// gets 800 and is widened by the scroll bar. A page that needs 500 gets 500 and no extra width.
void HyrBoundaryConditionEditDialog::fitPageArea() {
	if (!isVisible())
		return;
	const QSize page = m_ui->stackedWidget->minimumSizeHint().expandedTo(m_ui->stackedWidget->minimumSize());
	// what the rest of the dialog takes: its least height without the area's
	const int rest = std::max(0, layout()->minimumSize().height() - m_pageArea->minimumHeight());
	// Asking with the largest possible size turns the answer into the greatest height the dialog
	// may have.
	const int room = QtVela::sizeWithinScreen(this, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).height() - rest;
	const int height = std::max(0, std::min(page.height(), room));
	// never narrower than the page: the area scrolls only up and down, beside its scroll bar
	const int bar = height < page.height() ? m_pageArea->verticalScrollBar()->sizeHint().width() : 0;
	if (m_pageArea->minimumHeight() != height)
		m_pageArea->setMinimumHeight(height);
	if (m_pageArea->minimumWidth() != page.width() + bar)
		m_pageArea->setMinimumWidth(page.width() + bar);
}


// 'bc' is written only after acceptance with a change. Cancelling leaves it alone, yet the kinds
// remembered per type and any schedule pushed meanwhile stay.
bool HyrBoundaryConditionEditDialog::edit(BoundaryCond & bc, int index) {
	m_index = index;
	m_heldBC = bc;
	m_ui->lineEditName->setText(QString::fromStdString(bc.m_name));

	// An unset type is shown as the first type. m_heldBC keeps the unset value, so
	// unchangedByUser() reports a change and accepting stores the type shown.
	const int type = bc.m_type < BoundaryCond::NUM_BC ? bc.m_type : 0;
	// Must precede the type slot below, which selects the kind from m_kindByType. An unset kind
	// leaves the remembered one to be shown.
	if (bc.m_kind != BoundaryCond::NUM_BK)
		m_kindByType[type] = bc.m_kind;
	m_ui->comboBoxType->blockSignals(true);
	m_ui->comboBoxType->setCurrentIndex(type);
	// Called by hand because setCurrentIndex() emits nothing when the type equals that of the
	// previous edit; with the signals blocked it runs exactly once in either case.
	on_comboBoxType_currentIndexChanged(type);
	m_ui->comboBoxType->blockSignals(false);

	QComboBox * scheduleList = m_ui->comboBoxSchedule;
	scheduleList->blockSignals(true);
	fillScheduleList();
	if (!bc.m_scheduleName.empty()) {
		const QString name = QString::fromStdString(bc.m_scheduleName);
		const int entry = scheduleList->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (entry != -1)
			scheduleList->setCurrentIndex(entry);
		// also a name that no schedule bears: the button then offers to create it
		scheduleList->setEditText(name);
	}
	on_comboBoxSchedule_editTextChanged(scheduleList->currentText());
	scheduleList->blockSignals(false);

	// every page, also those of other types, shows the condition
	for (HyrBoundaryConditionAbstractWidget * page : m_pages)
		page->populateUi(bc);
	for (const auto & kindPage : m_kindPages)
		kindPage.second->populateUi(bc);
	// Taken after all filling as the reference for unchangedByUser(). The position is -1 when the
	// type does not offer the held kind.
	m_filledKindIndex = m_ui->comboBoxKind->currentIndex();
	m_filledScheduleText = scheduleList->currentText();

	if (exec() != QDialog::Accepted)
		return false;
	// Returns true as well, with 'bc' as it came in: a rebuild would reset whatever the shown page
	// does not edit.
	if (unchangedByUser())
		return true;

	const int storedType = m_ui->comboBoxType->currentIndex();
	int kind = currentKind();
	// Happens only for a type whose row in kindsOfType() is empty; the kind is then stored as
	// unset.
	if (!m_ui->comboBoxKind->isEnabled()) {
		kind = BoundaryCond::NUM_BK;
	}
	else if (m_ui->comboBoxKind->currentIndex() == -1 && storedType == m_heldBC.m_type
			 && m_heldBC.m_kind != BoundaryCond::NUM_BK)
	{
		// a kind that the type does not offer stays while the user leaves the kind list alone
		kind = m_heldBC.m_kind;
	}
	// Uses currentKind() and not the possibly retained 'kind': the kind slot chose the visible
	// page by the same rule, so the page that is stored is the page the user saw.
	HyrBoundaryConditionAbstractWidget * page = pageWidget(storedType, currentKind());

	// Type and kind must be set before storeInput(), because the pages compare them with the
	// filled condition to decide whether an untouched input keeps its stored value.
	bc = BoundaryCond();
	bc.m_name = m_ui->lineEditName->text().toUtf8().toStdString();
	bc.m_type = static_cast<BoundaryCond::condition_t>(storedType);
	bc.m_kind = static_cast<BoundaryCond::kind_t>(kind);
	page->storeInput(bc);
	const QString schedule = scheduleList->currentText().trimmed();
	// The text must match the entry added by fillScheduleList() exactly, or the label itself would
	// be stored as a schedule name.
	if (schedule == tr("<no schedule/always enabled>"))
		bc.m_scheduleName.clear();
	else
		bc.m_scheduleName = schedule.toUtf8().toStdString();
	return true;
}


bool HyrBoundaryConditionEditDialog::unchangedByUser() const {
	const int type = m_ui->comboBoxType->currentIndex();
	// With an unset type the dialog showed a substitute, so even an untouched dialog must store
	// its input.
	if (m_heldBC.m_type >= BoundaryCond::NUM_BC || type != m_heldBC.m_type)
		return false;
	if (m_ui->lineEditName->text() != QString::fromStdString(m_heldBC.m_name))
		return false;
	// the kind list shows the held kind, or no entry (a kind the type does not offer) as filled
	const int kindIndex = m_ui->comboBoxKind->currentIndex();
	if (kindIndex != m_filledKindIndex)
		return false;
	// Differs at an unmoved position when the held kind was unset and a remembered one was shown;
	// accepting then stores the kind shown.
	if (kindIndex != -1 && m_ui->comboBoxKind->itemData(kindIndex).toInt() != m_heldBC.m_kind)
		return false;
	if (m_ui->comboBoxSchedule->currentText() != m_filledScheduleText)
		return false;
	// Only the current page is asked, since input on the other pages is not stored.
	return pageWidget(type, currentKind())->inputsUnchanged();
}


void HyrBoundaryConditionEditDialog::accept() {
	const QString name = m_ui->lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	const std::string utf8Name = name.toUtf8().toStdString();
	const std::vector<BoundaryCond> & bcList = HyrProjectHandler::instance().project().m_conditions.m_bcList;
	for (std::size_t i = 0; i < bcList.size(); ++i) {
		// The condition's own position is skipped so that it can keep its name: with m_index 2,
		// the name of entry 2 passes and that of entry 0 is refused. For -1 nothing is skipped.
		if (static_cast<int>(i) != m_index && bcList[i].m_name == utf8Name) {
			QMessageBox::critical(this, tr("Input error"),
								  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
			return;
		}
	}

	if (!pageWidget(m_ui->comboBoxType->currentIndex(), currentKind())->checkInput())
		return;	// the page has told the user

	const QString schedule = m_ui->comboBoxSchedule->currentText().trimmed();
	// Looked up at this moment, so a schedule created through the button while the dialog is open
	// is accepted.
	if (schedule != tr("<no schedule/always enabled>") && scheduleIndex(schedule) == -1) {
		QMessageBox::critical(this, tr("Input error"), tr("There is no schedule with the ID name '%1' defined.").arg(schedule));
		m_ui->comboBoxSchedule->setFocus(Qt::OtherFocusReason);
		return;
	}
	QDialog::accept();
}


void HyrBoundaryConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	QComboBox * kindList = m_ui->comboBoxKind;
	// Unblocked, clear() and the first addItem() would run the kind slot and overwrite the kind
	// remembered for this type before it is looked up below.
	kindList->blockSignals(true);
	kindList->clear();
	for (int kind : kindsOfType(index))
		kindList->addItem(entryText("BoundaryCond::kind_t", kind), kind);
	if (kindList->count() > 0) {
		kindList->setEnabled(true);
		// Example: heat conduction with BK_EXCHANGE remembered gives position 2, its third entry.
		// A kind the type does not offer gives -1, which leaves the list without a current entry.
		const int position = kindList->findData(m_kindByType[index]);
		kindList->setCurrentIndex(position);
		on_comboBoxKind_currentIndexChanged(position);
	}
	else {
		kindList->setEnabled(false);
	}
	kindList->blockSignals(false);
}


// Reads the type from the type list, so that list must already show the new type when the type
// slot calls this.
void HyrBoundaryConditionEditDialog::on_comboBoxKind_currentIndexChanged(int index) {
	const QComboBox * kindList = m_ui->comboBoxKind;
	const int kind = index >= 0 && index < kindList->count() ? kindList->itemData(index).toInt() : 0;
	const int type = m_ui->comboBoxType->currentIndex();
	m_kindByType[type] = kind;
	HyrBoundaryConditionAbstractWidget * page = pageWidget(type, kind);
	m_ui->stackedWidget->setCurrentWidget(page);
	// Needed even when the page stays the same, because most kinds of a type share one page and
	// differ in the inputs they use.
	page->setKind(kind);
}


int HyrBoundaryConditionEditDialog::currentKind() const {
	const QComboBox * kindList = m_ui->comboBoxKind;
	return kindList->currentIndex() == -1 ? 0 : kindList->currentData().toInt();
}


// A page registered for the exact pair goes before the type's page: heat conduction with
// BK_PIPECOLLECTOR gives the pipe page, with BK_EXCHANGE the general one. The type must be valid,
// as callers use the result unchecked.
HyrBoundaryConditionAbstractWidget * HyrBoundaryConditionEditDialog::pageWidget(int type, int kind) const {
	HyrBoundaryConditionAbstractWidget * res = nullptr;
	const auto it = m_kindPages.find(std::make_pair(type, kind));
	if (it != m_kindPages.end())
		res = it->second;
	else if (type >= 0 && type < BoundaryCond::NUM_BC)
		res = m_pages[type];
	Q_ASSERT_X(res != nullptr, "HyrBoundaryConditionEditDialog::pageWidget", "res != nullptr");
	return res;
}


// Compares the UTF-8 bytes exactly, so case counts, and the first of several equal names wins.
// Callers pass trimmed text.
int HyrBoundaryConditionEditDialog::scheduleIndex(const QString & name) {
	const std::string utf8Name = name.toUtf8().toStdString();
	const std::vector<HYGRION::Schedule> & list = schedules();
	for (std::size_t i = 0; i < list.size(); ++i) {
		if (list[i].m_name == utf8Name)
			return static_cast<int>(i);
	}
	return -1;
}


// Uses the same trimming and lookup as on_pushButtonEditSchedule_clicked(), so that the button's
// text names what a click will do. Keep the two in step.
void HyrBoundaryConditionEditDialog::on_comboBoxSchedule_editTextChanged(const QString & text) {
	const QString t = text.trimmed();
	const bool existing = t != tr("<no schedule/always enabled>") && scheduleIndex(t) != -1;
	m_ui->pushButtonEditSchedule->setText(existing ? tr("Edit...") : tr("Create new..."));
}


// Clearing also drops the current text. Callers block the list's signals around this and
// afterwards choose the entry and update the button themselves.
void HyrBoundaryConditionEditDialog::fillScheduleList() {
	QComboBox * scheduleList = m_ui->comboBoxSchedule;
	scheduleList->clear();
	scheduleList->addItem(tr("<no schedule/always enabled>"));
	for (const HYGRION::Schedule & schedule : schedules())
		scheduleList->addItem(QString::fromStdString(schedule.m_name));
}


void HyrBoundaryConditionEditDialog::updateScheduleComboBox(const QString & scheduleName) {
	QComboBox * scheduleList = m_ui->comboBoxSchedule;
	scheduleList->blockSignals(true);
	fillScheduleList();
	const int entry = scheduleList->findText(scheduleName, Qt::MatchExactly | Qt::MatchCaseSensitive);
	scheduleList->setCurrentIndex(entry == -1 ? 0 : entry);
	on_comboBoxSchedule_editTextChanged(scheduleList->currentText());
	scheduleList->blockSignals(false);
}


void HyrBoundaryConditionEditDialog::on_pushButtonEditSchedule_clicked() {
	if (m_scheduleEditDialog == nullptr)
		m_scheduleEditDialog = new HyrScheduleEditDialog(this);
	const QString t = m_ui->comboBoxSchedule->currentText().trimmed();
	const bool noSchedule = t == tr("<no schedule/always enabled>");
	const int index = noSchedule ? -1 : scheduleIndex(t);
	if (index != -1) {
		// A copy is edited, so cancelling the schedule dialog leaves the project as it was.
		HYGRION::Schedule schedule = schedules()[static_cast<std::size_t>(index)];
		if (!m_scheduleEditDialog->editSchedule(schedule, index))
			return;
		HyrUndoModifySchedule::createUndoAction(static_cast<unsigned int>(index), schedule);
		// Comes after the undo command because the list is refilled from the project, and uses the
		// edited name, since the schedule may have been renamed.
		updateScheduleComboBox(QString::fromStdString(schedule.m_name));
		return;
	}

	HYGRION::Schedule schedule;
	if (noSchedule) {
		const std::vector<HYGRION::Schedule> & list = schedules();
		schedule.m_name = uniqueIdName(tr("New schedule").toUtf8().toStdString(), list.begin(), list.end());
	}
	else {
		// Keeping the typed name lets the condition's reference resolve once the schedule exists,
		// unless the user renames it in the schedule dialog.
		schedule.m_name = t.toUtf8().toStdString();	// the missing schedule the condition names
	}
	if (!m_scheduleEditDialog->editSchedule(schedule, -1))
		return;
	HyrUndoAddListItem * command = new HyrUndoAddListItem(tr("Created schedule '%1'").arg(QString::fromStdString(schedule.m_name)),
														  schedule);
	command->push();
	updateScheduleComboBox(QString::fromStdString(schedule.m_name));
}
