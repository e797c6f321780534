/*
 * Runs the modal editing of one interface, from filling the pages to writing the accepted input
 * back. edit() fills all five pages through populateUi(), runs the event loop and calls
 * storeInput() only after acceptance, which accept() grants only when checkInput() passes. The
 * type combo box drives the page stack, the ambient side and the visibility of the surface
 * properties; the two index maps translate between type and page. Conversion to a detailed
 * interface works on temporary objects, adds the generated conditions to the project, shows the
 * result through populateUi() and leaves by the same accept() path, so edit() stores it like typed
 * input.
 */
#include "HyrInterfaceEditDialog.h"
#include "ui_HyrInterfaceEditDialog.h"

#include <algorithm>
#include <set>
#include <vector>

#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <MTEO_ClimateDataLoader.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ClimateCondCompletionOptions.h>
#include <HYGRION_ClimateModelDataBase.h>
#include <HYGRION_ClimateModelDataFunctions.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "HyrEditHelpers.h"
#include "HyrInterfaceData.h"
#include "HyrProjectHandler.h"
#include "HyrScreenForWidget.h"
#include "HyrUndoAddListItem.h"
#include "KeywordListQt.h"

using HYGRION::Interface;

namespace {

/*! "<translated description> [<keyword>]" of an entry of a keyword category. */
QString keywordText(const char * category, int index) {
	// Both texts go into one arg() call, which replaces the markers in a single pass: a "%2"
	// inside a translated description stays as it is.
	return QString("%1 [%2]").arg(KeywordListQt::Description(category, index),
								  QString::fromLatin1(HYGRION::KeywordList::Keyword(category, index)));
}

/*! The type shown for an interface without a valid type. */
const int DEFAULT_TYPE = Interface::IT_ENGINEERING_OUTDOOR;
/*! Orientation and inclination shown when the interface has none, in Deg. */
const double DEFAULT_ORIENTATION = 270;
// Both defaults match entries of the combo boxes filled in the constructor: 270 is the West entry,
// 90 the vertical wall.
const double DEFAULT_INCLINATION = 90;
/*! Growth factor of the dialog at each type change. */
const double GROWTH = 1.01;
/*! Distance the dialog keeps from the edges of the screen's available area, in pixels. */
const int SCREEN_MARGIN = 40;

/*! The names of the generated conditions that a condition of the same project list bears
	already, climate conditions first.
*/
QStringList takenConditionNames(const HYGRION::Project & project, const std::vector<HYGRION::ClimateCond> & ccList,
								const std::vector<HYGRION::BoundaryCond> & bcList)
{
	// Each kind is compared only with its own project list, so a boundary condition that bears the
	// name of a climate condition does not count as taken. An empty result means that all
	// generated conditions can be added.
	QStringList taken;
	for (const HYGRION::ClimateCond & cc : ccList)
		if (std::any_of(project.m_conditions.m_ccList.begin(), project.m_conditions.m_ccList.end(),
						[&cc](const HYGRION::ClimateCond & other) { return other.m_name == cc.m_name; }))
			taken << QString::fromStdString(cc.m_name);
	for (const HYGRION::BoundaryCond & bc : bcList)
		if (std::any_of(project.m_conditions.m_bcList.begin(), project.m_conditions.m_bcList.end(),
						[&bc](const HYGRION::BoundaryCond & other) { return other.m_name == bc.m_name; }))
			taken << QString::fromStdString(bc.m_name);
	return taken;
}

} // namespace


HyrInterfaceEditDialog::HyrInterfaceEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrInterfaceEditDialog)
{
	// setupUi() also connects the on_<object>_<signal> slots by name. From here on a change of a
	// combo box index can run a slot, hence the signal blockers while the boxes are filled and the
	// page maps are still empty.
	m_ui->setupUi(this);

	// Worked example: an available area of 1024 x 728 gives a largest size of 984 x 688, so the
	// minimum becomes 800 x 688 and the start size 984 x 688. With 1920 x 1040 available the
	// minimum is 800 x 700 and the start size 1150 x 900. Without a screen both stay at 900 x 700.
	QSize minimumSize(900, 700);
	QSize startSize = minimumSize;
	const QSize largest = largestSize();
	if (!largest.isEmpty()) {
		minimumSize = QSize(std::min(800, largest.width()), std::min(700, largest.height()));
		// as wide as the pages' charts want it on a screen that has the room, also when its
		// height does not
		startSize = QSize(std::min(1150, largest.width()), std::min(900, largest.height()));
	}
	setMinimumSize(minimumSize);

	// A stacked widget takes its size hints from its largest page. Ignoring them keeps the biggest
	// page from dictating the size of the dialog, which would defeat the screen limits computed
	// above.
	m_ui->stackedWidgetInterfaceType->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

	{
		const QSignalBlocker blocker(m_ui->comboBoxType);
		for (int i = 0; i < Interface::NUM_IT; ++i)
			m_ui->comboBoxType->addItem(QIcon(), keywordText("Interface::type_t", i), i);
	}

	const QStackedWidget * stack = m_ui->stackedWidgetInterfaceType;
	m_typeToPageIndex[Interface::IT_ENGINEERING_INDOOR] = stack->indexOf(m_ui->pageIndoors);
	m_typeToPageIndex[Interface::IT_ENGINEERING_OUTDOOR] = stack->indexOf(m_ui->pageOutdoors);
	m_typeToPageIndex[Interface::IT_DETAILED] = stack->indexOf(m_ui->pageDetailed);
	m_typeToPageIndex[Interface::IT_GROUND_CONTACT] = stack->indexOf(m_ui->pageGround);
	m_typeToPageIndex[Interface::IT_EXTERNAL] = stack->indexOf(m_ui->pageExternal);
	// The inversion needs a page of its own for each type: with a shared page the later type would
	// win, and storeInput() would store that type for both.
	for (const std::pair<const int, int> & entry : m_typeToPageIndex)
		m_pageIndexToType[entry.second] = entry.first;

	{
		const QSignalBlocker blocker(m_ui->comboBoxOtherSideType);
		for (int i = 0; i < Interface::NUM_OS; ++i)
			m_ui->comboBoxOtherSideType->addItem(QIcon(), keywordText("Interface::otherSideType_t", i), i);
		m_ui->comboBoxOtherSideType->setCurrentIndex(m_ui->comboBoxOtherSideType->findData(Interface::OS_OTHER));
	}
	// Only the detailed type lets the user choose the side; the type slot enables the box then.
	m_ui->comboBoxOtherSideType->setEnabled(false);

	m_ui->comboBoxOrientation->addItem(tr("0 Deg (North)"), 0.0);
	m_ui->comboBoxOrientation->addItem(tr("90 Deg (East)"), 90.0);
	m_ui->comboBoxOrientation->addItem(tr("180 Deg (South)"), 180.0);
	m_ui->comboBoxOrientation->addItem(tr("270 Deg (West)"), 270.0);
	m_ui->comboBoxInclination->addItem(tr("0 Deg (facing upwards - roof)"), 0.0);
	m_ui->comboBoxInclination->addItem(tr("90 Deg (vertical - wall)"), 90.0);
	m_ui->comboBoxInclination->addItem(tr("180 Deg (facing downwards)"), 180.0);
	// The default completer of an editable combo box would complete typed text to an entry: typing
	// 9 could turn into "90 Deg (East)". Without it any angle can be entered.
	m_ui->comboBoxOrientation->setCompleter(nullptr);
	m_ui->comboBoxInclination->setCompleter(nullptr);

	for (QWidget * page : { m_ui->pageIndoors, m_ui->pageGround, m_ui->pageOutdoors, m_ui->pageDetailed,
							m_ui->pageExternal })
	{
		page->layout()->setContentsMargins(0, 0, 0, 0);
	}
	m_ui->stackedWidgetInterfaceType->setContentsMargins(0, 0, 0, 0);
	m_ui->labelTypeDescription->clear();

	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &HyrInterfaceEditDialog::accept);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &HyrInterfaceEditDialog::reject);

	resize(startSize);
}


HyrInterfaceEditDialog::~HyrInterfaceEditDialog() {
	// Frees only the structure of pointers; the widgets are children of the dialog and go with it.
	delete m_ui;
}


bool HyrInterfaceEditDialog::edit(HYGRION::Interface & iface, int index) {
	m_interface = &iface;
	// checkInput() leaves out this position when it looks for duplicate names, so an interface may
	// keep its own name.
	m_interfaceIndex = index;
	populateUi(iface);
	const bool accepted = exec() == QDialog::Accepted;
	if (accepted)
		storeInput(iface);
	// Comes after storeInput(), since the pages may still read the converted interface until then.
	m_convertedInterface.reset();
	return accepted;
}


// Pages are filled first, then the type is selected, then the side. The order matters: a converted
// interface may only be released once the pages have let go of it, and the type slot presets a
// side that the interface's own value must replace.
void HyrInterfaceEditDialog::populateUi(const HYGRION::Interface & iface) {
	m_ui->widgetInterfaceDetailed->populateUi(iface);
	m_ui->widgetInterfaceExternal->populateUi(iface);
	m_ui->widgetInterfaceOutdoor->populateUi(iface);
	m_ui->widgetInterfaceGround->populateUi(iface);
	m_ui->widgetInterfaceIndoor->populateUi(iface);
	// the pages no longer show a converted interface
	if (&iface != m_convertedInterface.get())
		m_convertedInterface.reset();

	m_ui->lineEditName->setText(QString::fromStdString(iface.m_name));

	int type = iface.m_type;
	if (type < 0 || type >= Interface::NUM_IT)
		type = DEFAULT_TYPE;
	{
		// The signal is blocked because it is not emitted when the index stays the same. The
		// explicit call below runs the slot exactly once in either case, so page, side and
		// visibility always fit the interface shown.
		const QSignalBlocker blocker(m_ui->comboBoxType);
		int entry = m_ui->comboBoxType->findData(type);
		if (entry == -1)
			entry = m_ui->comboBoxType->findData(DEFAULT_TYPE);
		m_ui->comboBoxType->setCurrentIndex(entry);
	}
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());

	{
		// an interface without other side shows no entry
		const QSignalBlocker blocker(m_ui->comboBoxOtherSideType);
		// Set after the type slot, which has just put in the usual side of the type; the stored
		// side wins.
		m_ui->comboBoxOtherSideType->setCurrentIndex(m_ui->comboBoxOtherSideType->findData(iface.m_otherSideType));
	}

	m_ui->comboBoxOrientation->setFromParameter(iface.m_para[Interface::P_ORIENTATION], "Deg", DEFAULT_ORIENTATION);
	m_ui->comboBoxInclination->setFromParameter(iface.m_para[Interface::P_INCLINATION], "Deg", DEFAULT_INCLINATION);
}


void HyrInterfaceEditDialog::storeInput(HYGRION::Interface & iface) {
	iface.m_name = m_ui->lineEditName->text().toStdString();

	// The type is taken from the page on display, not from the combo box, so the stored type and
	// the page that writes its data below cannot differ.
	const std::map<int, int>::const_iterator page =
		m_pageIndexToType.find(m_ui->stackedWidgetInterfaceType->currentIndex());
	const int type = page != m_pageIndexToType.end() ? page->second : DEFAULT_TYPE;
	iface.m_type = static_cast<Interface::type_t>(type);
	// A box without a selection has no data to read and gives the value 0.
	const int side = m_ui->comboBoxOtherSideType->currentIndex() == -1
			? 0 : m_ui->comboBoxOtherSideType->currentData().toInt();
	iface.m_otherSideType = static_cast<Interface::otherSideType_t>(side);

	// only the page of the chosen type defines the rest
	iface.m_bcReferences.clear();
	// Clearing has to precede the page's storeInput(): pages write only what their input defines,
	// so leftovers of a former type would otherwise survive a type change.
	for (KOR::Parameter & para : iface.m_para)
		para.clear();
	for (KOR::Flag & flag : iface.m_flag) {
		flag.m_name.clear();
		flag.m_state = false;
	}
	// The NUM_ values lie behind the last valid entry and mean that no preset is chosen; the page
	// of the type sets those it needs.
	iface.m_climateTypeIndoor = Interface::NUM_CTI;
	iface.m_indoorWTAType = Interface::NUM_WTA;
	iface.m_climateTypeOutdoor = Interface::NUM_CTO;
	iface.m_climateTypeGround = Interface::NUM_CTG;

	switch (type) {
		case Interface::IT_ENGINEERING_INDOOR :	m_ui->widgetInterfaceIndoor->storeInput(iface); break;
		case Interface::IT_ENGINEERING_OUTDOOR :	m_ui->widgetInterfaceOutdoor->storeInput(iface); break;
		case Interface::IT_DETAILED :				m_ui->widgetInterfaceDetailed->storeInput(iface); break;
		case Interface::IT_GROUND_CONTACT :		m_ui->widgetInterfaceGround->storeInput(iface); break;
		case Interface::IT_EXTERNAL :				m_ui->widgetInterfaceExternal->storeInput(iface); break;
		default : ;
	}

	// isVisibleTo() asks whether the group would show if the dialog did. edit() calls this after
	// exec() has returned and the dialog is hidden, when isVisible() would be false and both
	// angles would be lost.
	if (m_ui->groupBoxSurfaceProperties->isVisibleTo(this)) {
		// The text is read rather than the item data, because a typed angle need not match an
		// entry.
		iface.m_para[Interface::P_ORIENTATION].set(HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_ORIENTATION),
												   QString2Double(m_ui->comboBoxOrientation->currentText()), KOR::Unit("Deg"));
		iface.m_para[Interface::P_INCLINATION].set(HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_INCLINATION),
												   QString2Double(m_ui->comboBoxInclination->currentText()), KOR::Unit("Deg"));
	}
}


bool HyrInterfaceEditDialog::checkInput() {
	// Taking the focus from the field being edited ends its editing, so whatever hangs on the loss
	// of focus has run before the values are read. Pressing Enter in a field would not move the
	// focus by itself.
	m_ui->buttonBox->button(QDialogButtonBox::Ok)->setFocus(Qt::OtherFocusReason);

	const QString name = m_ui->lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return false;
	}
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isValid()) {
		// compared byte for byte: names differing in case or blanks are different names
		const std::string nameText = name.toStdString();
		const std::vector<Interface> & interfaces = handler.project().m_conditions.m_interfaceList;
		// An index of -1 matches no position, so an interface that is not in the list is compared
		// with all of them.
		for (int i = 0; i < static_cast<int>(interfaces.size()); ++i) {
			if (i != m_interfaceIndex && interfaces[static_cast<std::size_t>(i)].m_name == nameText) {
				QMessageBox::critical(this, tr("Input error"),
									  tr("The ID name '%1' exists already. Please select a different ID name!")
									  .arg(name.trimmed()));
				return false;
			}
		}
	}

	// Angles that are not shown are not stored either, so a bad value in a hidden box must not
	// block acceptance.
	if (m_ui->groupBoxSurfaceProperties->isVisibleTo(this)) {
		if (!m_ui->comboBoxOrientation->check(0, 360, true, true, tr("Orientation angle out of range.")))
			return false;
		if (!m_ui->comboBoxInclination->check(0, 180, true, true, tr("Inclination angle out of range.")))
			return false;
	}

	// Detailed and external interfaces are accepted without a check of their page.
	switch (m_ui->comboBoxType->currentData().toInt()) {
		case Interface::IT_ENGINEERING_INDOOR :	return m_ui->widgetInterfaceIndoor->checkInput();
		case Interface::IT_ENGINEERING_OUTDOOR :	return m_ui->widgetInterfaceOutdoor->checkInput();
		case Interface::IT_GROUND_CONTACT :		return m_ui->widgetInterfaceGround->checkInput();
		default :									return true;
	}
}


void HyrInterfaceEditDialog::accept() {
	if (checkInput())
		QDialog::accept();
}


void HyrInterfaceEditDialog::resizeEvent(QResizeEvent * event) {
	QDialog::resizeEvent(event);
}


// Runs on a choice by the user and by hand from populateUi(). It brings everything that depends on
// the type into line: page, side, surface properties, conversion button and description.
void HyrInterfaceEditDialog::on_comboBoxType_currentIndexChanged(int /*index*/) {
	const int type = m_ui->comboBoxType->currentData().toInt();
	const std::map<int, int>::const_iterator page = m_typeToPageIndex.find(type);
	if (page != m_typeToPageIndex.end())
		m_ui->stackedWidgetInterfaceType->setCurrentIndex(page->second);

	int side = Interface::OS_OTHER;
	switch (type) {
		case Interface::IT_ENGINEERING_INDOOR :	side = Interface::OS_INDOOR; break;
		case Interface::IT_ENGINEERING_OUTDOOR :	side = Interface::OS_OUTDOOR; break;
		case Interface::IT_GROUND_CONTACT :		side = Interface::OS_GROUND; break;
		default : ;
	}
	const bool engineering = type == Interface::IT_ENGINEERING_INDOOR || type == Interface::IT_ENGINEERING_OUTDOOR
			|| type == Interface::IT_GROUND_CONTACT;
	// Only the three engineering types have a model that can be turned into a detailed interface
	// here.
	m_ui->pushButtonConvertToDetailed->setEnabled(engineering);
	m_ui->groupBoxSurfaceProperties->setVisible(type == Interface::IT_ENGINEERING_OUTDOOR || type == Interface::IT_DETAILED);
	m_ui->comboBoxOtherSideType->setCurrentIndex(m_ui->comboBoxOtherSideType->findData(side));
	m_ui->comboBoxOtherSideType->setEnabled(type == Interface::IT_DETAILED);
	m_ui->labelTypeDescription->setText(HyrInterfaceData::basicTypeName(type));

	// room for the new page, within the screen
	QSize grown(qRound(width() * GROWTH), qRound(height() * GROWTH));
	const QSize largest = largestSize();
	// The order of the two limits matters: with a largest size of 1880 x 1000, a dialog of 1000 x
	// 995 grows to 1010 x 1005 and is cut to 1010 x 1000. A dialog the user has pulled to a width
	// of 1900 is cut to 1880 and then put back to 1900, so a type change never shrinks it.
	if (!largest.isEmpty())
		grown = grown.boundedTo(largest).expandedTo(size());
	resize(grown);
}


void HyrInterfaceEditDialog::on_comboBoxOtherSideType_currentIndexChanged(int /*index*/) {
}


QSize HyrInterfaceEditDialog::largestSize() const {
	const QScreen * screen = screen_for_widget(const_cast<HyrInterfaceEditDialog *>(this));
	if (screen == nullptr)
		return QSize();
	const QRect available = screen->availableGeometry();
	// An area of 40 pixels or less in one direction gives 0 there. QSize then counts as empty, and
	// the callers treat it like a missing screen and apply no limit.
	return QSize(std::max(0, available.width() - SCREEN_MARGIN), std::max(0, available.height() - SCREEN_MARGIN));
}


// All steps that can be refused come before the first change to the project: checking the input,
// comparing names and writing the climate files. An early return therefore leaves the project's
// condition lists as they were.
void HyrInterfaceEditDialog::on_pushButtonConvertToDetailed_clicked() {
	if (!checkInput())
		return;

	// The input goes into a temporary interface, so the one passed to edit() stays untouched until
	// the dialog is accepted.
	Interface source;
	storeInput(source);
	std::unique_ptr<Interface> detailed(new Interface);
	std::vector<HYGRION::BoundaryCond> bcList;
	std::vector<HYGRION::ClimateCond> ccList;
	source.convertToDetailed(*detailed, bcList, ccList);
	// the detailed interface faces what the engineering one faced
	detailed->m_otherSideType = source.m_otherSideType;

	// names are the keys of every reference: a generated condition must not take one
	const QStringList taken = takenConditionNames(HyrProjectHandler::instance().project(), ccList, bcList);
	if (!taken.isEmpty()) {
		QMessageBox::critical(this, tr("Convert to detailed model"),
							  tr("The project already holds conditions named: %1. Rename or remove them first.")
							  .arg(taken.join(", ")));
		return;
	}

	// the standard climates computed from the weather data are written as files first
	const HYGRION::InterfaceModelBase * model = detailed->interfaceModel();
	// Without an interface model there is no climate model, and without one, or with a complete
	// one, no files are needed.
	const std::shared_ptr<HYGRION::ClimateModelDataBase> climateModel =
			model != nullptr ? model->climateModel() : std::shared_ptr<HYGRION::ClimateModelDataBase>();
	// Has to run before the undo commands below are made from ccList, because it completes these
	// same conditions in place.
	if (climateModel != nullptr && !climateModel->isComplete() && !writeGeneratedClimates(*climateModel, ccList))
		return;

	// one undo step per condition, the climates first
	for (const HYGRION::ClimateCond & cc : ccList)
		(new HyrUndoAddListItem(tr("Created climate condition '%1'").arg(QString::fromStdString(cc.m_name)), cc))->push();
	for (const HYGRION::BoundaryCond & bc : bcList)
		(new HyrUndoAddListItem(tr("Created boundary condition '%1'").arg(QString::fromStdString(bc.m_name)), bc))->push();

	// The member takes ownership before populateUi() is called: the pages may keep the address,
	// and populateUi() spares the interface only if it is the one held here.
	m_convertedInterface = std::move(detailed);
	populateUi(*m_convertedInterface);
	QString text = tr("Detailed interface including required boundary and climate conditions has been created.");
	// the solver finds the inner and outer surface of the mould assessment by the engineering
	// interfaces alone: with a detailed one it leaves the assessment out
	const std::set<HYGRION::Assessment::AssessmentType> & assessments =
		HyrProjectHandler::instance().project().m_assessment.m_assessmentTypes;
	if (assessments.count(HYGRION::Assessment::MoldGrowth) != 0)
		text += "\n\n" + tr("The mould assessment needs an engineering indoor and outdoor interface: with the detailed "
							 "interface it is no longer computed, and the assessment report has no mould results.");
	QMessageBox::information(this, tr("Conversion complete"), text);
	// Checks once more, now against the detailed type, and ends exec(). edit() then calls
	// storeInput(), which reads the converted data back from the detailed page.
	accept();
}


// Checks go from cheap to costly, and the user is asked before the folder is made or a file is
// replaced. ccList is changed only by the last steps.
bool HyrInterfaceEditDialog::writeGeneratedClimates(const HYGRION::ClimateModelDataBase & climateModel,
													std::vector<HYGRION::ClimateCond> & ccList)
{
	const QString title = tr("Generating indoor climate data files");
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.projectFile().isEmpty()) {
		QMessageBox::critical(this, title, tr("The project file needs to be saved first, in order to determine save "
											  "location for indoor climate data files to be generated. Please save "
											  "the project first!"));
		return false;
	}
	// The stored path may contain placeholders, which have to be resolved before the file can be
	// looked up.
	const KOR::Path weatherFile = handler.replacePathPlaceholders(handler.project().m_init.m_climateDataFilePath);
	if (!weatherFile.isValid() || !weatherFile.exists()) {
		QMessageBox::critical(this, title, tr("Generation of indoor climate data requires a climate data file. "
											  "Please select a weather file first in the location settings!"));
		return false;
	}
	MTEO::ClimateDataLoader weather;
	try {
		weather.readClimateData(weatherFile, false);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, title, tr("Error reading climate data file. Please select a valid weather file "
											  "first in the location settings!"));
		return false;
	}

	// For a project file /data/wall/project the folder is /data/wall/climate. This is why an
	// unsaved project is refused above: it has no parent folder to start from.
	const KOR::Path directory = KOR::Path(handler.projectFile().toStdString()).parentPath() / "climate";
	const QString directoryText = QString::fromStdString(directory.str());
	if (directory.exists() && directory.isFile()) {
		QMessageBox::critical(this, title, tr("Cannot create directory '%1' for CCD climate data. A file already "
											  "exists with this name. Please rename the file first!").arg(directoryText));
		return false;
	}
	// files of earlier conversions are replaced only when the user agrees
	QStringList existingFiles;
	// The names come from the climate model itself, so the question lists just those files of the
	// folder that this model would write.
	for (const std::string & fileName : HYGRION::locationFedClimateFileNames(climateModel))
		if ((directory / fileName).exists())
			existingFiles << QString::fromStdString(fileName);
	// The question appears only when there are such files. No is the default button, and closing
	// the box counts as a refusal.
	if (!existingFiles.isEmpty()
		&& QMessageBox::question(this, title, tr("Climate data files exist already in directory '%1' and will be "
												 "overwritten: %2. Continue?").arg(directoryText, existingFiles.join(", ")),
								 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
	{
		return false;
	}
	if (!KOR::Path::makePath(directory)) {
		QMessageBox::critical(this, title, tr("Cannot create directory '%1' for CCD climate data (maybe missing "
											  "permissions?).").arg(directoryText));
		return false;
	}
	QMessageBox::information(this, title, tr("Climate data files for indoor temperature and relative humidity will "
											 "be created in directory '%1'").arg(directoryText));
	// The conditions the model is to complete must be in the list before any computing starts.
	if (!climateModel.hasAllClimateData(ccList, true)) {
		QMessageBox::critical(this, title, tr("Cannot create necessary climate data!"));
		return false;
	}
	HYGRION::ClimateCondCompletionOptions options;
	options.m_directory = directory.str();
	options.m_useSavedFiles = true;
	// The loader is handed over by address and lives until the end of this method. An exception
	// from here leaves the conversion before a condition is added to the project.
	if (!climateModel.completeClimateCond(ccList, &weather, options))
		throw KOR::Exception("Error creating climate data for WTA model, climate conditions not correctly generated "
							 "from climate model.", "[HyrInterfaceEditDialog::on_pushButtonConvertToDetailed_clicked]");
	return true;
}
