/*
 * Edits a working copy of one material in a form of tabs. setMaterial() copies the material in,
 * fills the inputs and takes a snapshot of what they show; updateMaterial() writes back the inputs
 * that differ from the snapshot and then takes a new one. Clicks on the transport flags and
 * created or removed function models act at once: modelSettingsChanged() rebuilds the parameter
 * table, checks the copy and refreshes the Kirchhoff potential. Preparing a material alters it, so
 * this is done on separate copies. setLanguage() and setReadOnly() belong before setMaterial(),
 * because filling depends on both.
 */
#include "HyrMaterialEditWidget.h"
#include "ui_HyrMaterialEditWidget.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QPixmap>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MM_KeywordList.h>

#include <QtVela_ItemViewEdit.h>
#include <QtVela_LanguageStringEditWidget1.h>
#include <QtVela_MaterialCategory.h>
#include <QtVela_Style.h>

#include "BasicPropertiesTableItemDelegate.h"
#include "HyrEditHelpers.h"
#include "HyrMaterialEditWidgetSupport.h"
#include "HyrMaterialErrorOrWarningDialog.h"
#include "HyrMaterialGrading.h"
#include "HyrPreparedMaterial.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"
#include "KeywordListQt.h"

namespace {

typedef HyrMaterialChartTableWidget MCTW;
typedef MM::MaterialIdentification MI;

/*! The date that stands for "no date" in the date inputs. */
const QDate NO_DATE(2000, 1, 1);

/*! The form of the date texts of a material file. */
const char * const DATE_FORMAT = "dd.MM.yyyy";

using material_edit::GROUP_KEYWORDS;
using material_edit::ROLE_GROUP;
using material_edit::ROLE_INDEX;
using material_edit::ROLE_REMOVABLE;
using material_edit::parameterOf;

/*! The rows the table can show, in table order: group and index. */
struct ParameterRow {
	// Picks the keyword list in GROUP_KEYWORDS and, together with the index, the parameter that
	// parameterOf() returns.
	int	m_group;
	// Has a meaning only within its group: the same number names another parameter in another
	// group.
	int	m_index;
};
// The order here is the order on screen and does not depend on the enumeration values. A parameter
// without an entry gets no row, even when all parameters are shown.
const ParameterRow TABLE_ROWS[] = {
	{ 0, MM::Material::RHO }, { 0, MM::Material::CE }, { 0, MM::Material::THETA_POR }, { 0, MM::Material::THETA_EFF },
	{ 0, MM::Material::THETA_CAP }, { 0, MM::Material::THETA_80 },
	{ 1, MM::Material::LAMBDA }, { 1, MM::Material::AW }, { 1, MM::Material::MEW }, { 1, MM::Material::SD },
	{ 1, MM::Material::KLEFF }, { 1, MM::Material::DLEFF }, { 1, MM::Material::KG }, { 1, MM::Material::LAMBDA_DESIGN },
	{ 2, MM::Material::ALPHA }, { 2, MM::Material::BETA_THETA_L }, { 2, MM::Material::BETA_THETA_L2 },
	{ 2, MM::Material::ALPHA_V }, { 2, MM::Material::BETA_THETA_L_V }, { 2, MM::Material::ALPHA_W },
	{ 2, MM::Material::BETA_THETA_L_W }
};

/*! The label prefix of a row (the text before the description). */
QString labelPrefix(int group, int index) {
	// The Greek letters are given as code points, so the labels do not depend on the encoding of
	// the source text.
	const QChar rho(0x03C1);
	const QChar theta(0x0398);
	const QChar lambda(0x03BB);
	const QChar mu(0x03BC);
	if (group == 0) {
		switch (index) {
			case MM::Material::RHO:			return QString(rho) + " - ";
			case MM::Material::CE:			return "cp - ";
			case MM::Material::THETA_POR:	return QString(theta) + "por - ";
			case MM::Material::THETA_EFF:	return QString(theta) + "eff - ";
			case MM::Material::THETA_CAP:	return QString(theta) + "cap - ";
			case MM::Material::THETA_80:	return QString(theta) + "80 - ";
			default:						return QString();
		}
	}
	if (group == 1) {
		switch (index) {
			case MM::Material::LAMBDA:			return QString(lambda) + "dry - ";
			case MM::Material::AW:				return "Aw - ";
			case MM::Material::MEW:				return QString(mu) + " - ";
			case MM::Material::SD:				return "sd - ";
			case MM::Material::KLEFF:			return "Kleff - ";
			case MM::Material::DLEFF:			return "Dleff - ";
			case MM::Material::KG:				return "Kg - ";
			case MM::Material::LAMBDA_DESIGN:	return QString(lambda) + "design - ";
			default:							return QString();
		}
	}
	// Rows of group 2 have no symbol: their label is the description alone.
	return QString();
}

/*! The text typed into a plain text input as it is stored: trimmed, line breaks as ";" (a
	material file holds a value on one line; the browser shows ";" as a line break).
*/
std::string storedText(const QString & text) {
	// Trimming comes first, so a line break at the end of the text leaves no trailing ";".
	QString t = text.trimmed();
	// The pair goes before its single characters: "a\r\nb" becomes "a;b", whereas replacing '\n'
	// and '\r' one by one would give "a;;b".
	t.replace("\r\n", ";");
	t.replace('\n', ';');
	t.replace('\r', ';');
	t.replace(QChar::ParagraphSeparator, ';');
	t.replace(QChar::LineSeparator, ';');
	return t.toStdString();
}

/*! Lays out the four group boxes of the extended identification in two columns where the
	scroll area's viewport takes them side by side, else one above the other (German captions
	in an editor on a screen 1280 pixels wide): the area then scrolls only up and down, and no
	input reaches beyond its right edge.
*/
class ExtendedIdentificationColumns : public QObject {
public:
	// The scroll area becomes the parent and deletes this object. The order of the boxes fixes
	// their places, see arrange().
	ExtendedIdentificationColumns(QScrollArea * area, QGridLayout * grid, const std::vector<QWidget *> & boxes) :
		QObject(area), m_area(area), m_grid(grid), m_boxes(boxes)
	{
		// The viewport is watched rather than the area: its width is what is left beside a
		// vertical scroll bar.
		area->viewport()->installEventFilter(this);
	}

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched == m_area->viewport() && event->type() == QEvent::Resize)
			arrange();
		// The event is passed on in any case, since the viewport still has to handle its own
		// resize.
		return false;
	}

private:
	/*! Two columns (boxes 0 and 2 left, 1 and 3 right) when they fit the viewport, else one. */
	void arrange() {
		int left = 0;
		int right = 0;
		for (std::size_t i = 0; i < m_boxes.size(); ++i) {
			// Even box numbers measure the left column, odd ones the right, and the widest box
			// decides. A minimum width set on a box counts when it is larger than the box's own
			// hint.
			int & column = i % 2 == 0 ? left : right;
			column = std::max(column, m_boxes[i]->minimumSizeHint().expandedTo(m_boxes[i]->minimumSize()).width());
		}
		const QMargins margins = m_grid->contentsMargins();
		// Example: columns of 400 and 380 pixels, a spacing of 6 and margins of 9 and 9 need 804
		// pixels, so a viewport of 800 gets one column and one of 804 gets two. A negative spacing
		// counts as 0.
		const int twoColumns = left + right + std::max(m_grid->horizontalSpacing(), 0) + margins.left() + margins.right();
		const bool two = twoColumns <= m_area->viewport()->width();
		// A resize that does not change the number of columns leaves the grid alone. Without this
		// test the boxes would be taken out and put back at each step while the window is dragged.
		if (two == m_twoColumns)
			return;
		m_twoColumns = two;
		// The boxes are all taken out before the first is put back, so none is left in a cell of
		// the former arrangement. removeWidget() neither deletes a box nor changes its parent.
		for (QWidget * box : m_boxes)
			m_grid->removeWidget(box);
		// With two columns box 3 goes to row 1, column 1; with one column it goes to row 3, column
		// 0.
		for (std::size_t i = 0; i < m_boxes.size(); ++i) {
			const int n = static_cast<int>(i);
			if (two)
				m_grid->addWidget(m_boxes[i], n / 2, n % 2);
			else
				m_grid->addWidget(m_boxes[i], n, 0);
		}
	}

	QScrollArea *			m_area;
	QGridLayout *			m_grid;
	// In reading order: box 0 top left, 1 top right, 2 bottom left, 3 bottom right.
	std::vector<QWidget *>	m_boxes;
	/*! As the form lays them out. */
	bool					m_twoColumns = true;
};

/*! Makes a selector follow the read-only mode without greying it out. */
void setSelectorReadOnly(QWidget * w, bool readOnly) {
	// Mouse events pass through the widget and its children, and without focus no key reaches it,
	// so the value cannot be changed while it keeps its normal colours. Leaving the mode sets
	// StrongFocus, whatever policy the widget had before.
	w->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
	w->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
	// The new policy does not take away a focus the widget already has; it would go on receiving
	// keys.
	if (readOnly)
		w->clearFocus();
}

} // namespace


// The ratios and the loaded indices start at -1, which stands for "none". The real values come
// with setMaterial(), and the settings pointer with setLanguage().
HyrMaterialEditWidget::HyrMaterialEditWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrMaterialEditWidget),
	m_currentLanguage("en"),
	m_thirdLanguage("it"),
	m_awKleffRatio(-1),
	m_awDleffRatio(-1),
	m_settings(nullptr),
	m_readOnly(false),
	m_loadedFlagBoxes(0),
	m_loadedFlags(0),
	m_loadedCategoryIndex(-1),
	m_loadedDeprecatedState(0),
	m_loadedAquisitionID(0),
	m_loadedQualityFlags(0),
	m_loadedSamplingMethodIndex(-1),
	m_loadedFrostDamageCheckIndex(-1),
	m_loadedHatchingIndex(-1)
{
	m_ui->setupUi(this);
	// the parameter table as wide as its columns need (updateBasicParameterTable()); the name and
	// the category take the room that is left
	m_ui->gridLayout->setColumnStretch(1, 1);
	m_ui->gridLayout->setColumnStretch(2, 0);
	// No pointer is kept: the object belongs to the scroll area and works through its event filter
	// alone.
	new ExtendedIdentificationColumns(m_ui->scrollAreaExtendedIdentification, m_ui->gridLayoutExtendedIdentification,
									  { m_ui->groupBoxProductManufacturer, m_ui->groupBoxSamplingLaboratory,
										m_ui->groupBoxUseSimulation, m_ui->groupBoxAdministrativeMetadata });

	// flags: the boxes that change the transport models write the flag word at once; wood,
	// wood based and foil reach the material with the next such click or with updateMaterial()
	m_flagBoxes = {
		{ m_ui->checkBoxAir, MI::AIR }, { m_ui->checkBoxAirTight, MI::AIR_TIGHT },
		{ m_ui->checkBoxVaporTight, MI::VAPOR_TIGHT }, { m_ui->checkBoxWaterTight, MI::WATER_TIGHT },
		{ m_ui->checkBoxWood, MI::WOOD }, { m_ui->checkBoxWoodBased, MI::WOOD_BASED },
		{ m_ui->checkBoxFoil, MI::FOILS }, { m_ui->checkBoxLiquid, MI::LIQUID },
		{ m_ui->checkBoxLiquidTransportRequiresGravity, MI::LIQUID_TRANSPORT_REQUIRES_GRAVITY }
	};
	for (QCheckBox * box : { m_ui->checkBoxAir, m_ui->checkBoxAirTight, m_ui->checkBoxVaporTight,
							 m_ui->checkBoxWaterTight, m_ui->checkBoxLiquid, m_ui->checkBoxLiquidTransportRequiresGravity })
	{
		// clicked() is used and not toggled(): it is sent for the user's clicks but not for
		// setChecked(), so filling the boxes in updateEditWidgets() does not rewrite the flags or
		// start a check halfway through.
		connect(box, &QCheckBox::clicked, this, &HyrMaterialEditWidget::onCheckBoxFlags_clicked);
	}

	// the field map
	m_languageFields = {
		{ m_ui->widgetMaterialName, &MI::m_name, KOR::MultiLanguageString() },
		{ m_ui->widgetMaterialProducer, &MI::m_producer, KOR::MultiLanguageString() },
		{ m_ui->widgetMaterialProductID, &MI::m_productID, KOR::MultiLanguageString() },
		{ m_ui->widgetMaterialSource, &MI::m_laboratory, KOR::MultiLanguageString() },
		{ m_ui->widgetMaterialDisplayName, &MI::m_displayName, KOR::MultiLanguageString() },
		{ m_ui->widgetSamplingContext, &MI::m_samplingContext, KOR::MultiLanguageString() },
		{ m_ui->widgetTestedVariant, &MI::m_testedVariant, KOR::MultiLanguageString() },
		{ m_ui->widgetSamplePreparation, &MI::m_samplePreparation, KOR::MultiLanguageString() },
		{ m_ui->widgetSampleCondition, &MI::m_sampleCondition, KOR::MultiLanguageString() },
		{ m_ui->widgetPerformedTests, &MI::m_performedTests, KOR::MultiLanguageString() },
		{ m_ui->widgetTestReportID, &MI::m_testReportID, KOR::MultiLanguageString() },
		{ m_ui->widgetUpdates, &MI::m_updates, KOR::MultiLanguageString() }
	};
	// Titles match m_languageFields by position. A field added there needs its title at the same
	// place here, or the loop below would shift the titles or read past the end of the array.
	const char * const titles[] = {
		QT_TR_NOOP("Material name"), QT_TR_NOOP("Material producer"), QT_TR_NOOP("Material product ID"),
		QT_TR_NOOP("Material data source"), QT_TR_NOOP("Material display name"), QT_TR_NOOP("Sampling context"),
		QT_TR_NOOP("Tested variant"), QT_TR_NOOP("Sample preparation"), QT_TR_NOOP("Sample condition"),
		QT_TR_NOOP("Performed tests"), QT_TR_NOOP("Test report ID"), QT_TR_NOOP("Updates")
	};
	for (std::size_t i = 0; i < m_languageFields.size(); ++i)
		m_languageFields[i].m_edit->m_dialogTitle = tr(titles[i]);

	// Three inputs share m_comments and differ in the language they edit; fieldLanguage() turns
	// the page into that language. The bool tells whether the English text is shown when the
	// language has none of its own.
	m_plainTextFields = {
		{ m_ui->plainTextEditCommentCurrentLang, &MI::m_comments, PlainTextField::CurrentLanguage, false, QString() },
		{ m_ui->plainTextEditCommentEnglish, &MI::m_comments, PlainTextField::English, false, QString() },
		{ m_ui->plainTextEditComment3rdLang, &MI::m_comments, PlainTextField::ThirdLanguage, false, QString() },
		{ m_ui->plainTextEditShortProductDescription, &MI::m_shortProductDescription, PlainTextField::CurrentLanguage, true, QString() },
		{ m_ui->plainTextEditManufacturerNotes, &MI::m_manufacturerNotes, PlainTextField::CurrentLanguage, true, QString() },
		{ m_ui->plainTextEditUseNotes, &MI::m_useNotes, PlainTextField::CurrentLanguage, true, QString() },
		{ m_ui->plainTextEditSimulationInputNotes, &MI::m_simulationInputNotes, PlainTextField::CurrentLanguage, true, QString() }
	};
	// Each entry ties an input to a member of the identification. Filling, snapshot, storing and
	// read-only mode all run over this list, so a new input of this kind needs just an entry here.
	m_lineFields = {
		{ m_ui->lineEditInvestigator, &MI::m_investigator, QString() },
		{ m_ui->lineEditSampleID, &MI::m_sampleID, QString() },
		{ m_ui->lineEditCountry, &MI::m_country, QString() },
		{ m_ui->lineEditUDirection, &MI::m_uDirection, QString() },
		{ m_ui->lineEditVDirection, &MI::m_vDirection, QString() },
		{ m_ui->lineEditWDirection, &MI::m_wDirection, QString() },
		{ m_ui->lineEditCopyright, &MI::m_copyright, QString() },
		{ m_ui->lineEditSignatureSource, &MI::m_signatureSource, QString() },
		{ m_ui->lineEditDataSheetSource, &MI::m_dataSheetSource, QString() }
	};
	m_dateFields = {
		{ m_ui->dateEditNormal, &MI::m_date, NO_DATE },
		{ m_ui->dateEditProduction, &MI::m_productionDate, NO_DATE },
		{ m_ui->dateEditSampling, &MI::m_samplingDate, NO_DATE }
	};

	// selectors and lists of the identification
	m_ui->comboBoxSamplingMethod->addItem(tr("Unknown"), 0);
	// The item data holds the enumeration value. Filling looks the item up by its data and storing
	// reads the data back, so the position in the list carries no meaning.
	for (int i = 1; i <= 4; ++i)
		m_ui->comboBoxSamplingMethod->addItem(QString::fromLatin1(MM::KeywordList::Keyword("MaterialIdentification::SamplingMethods", i)), i);
	m_ui->comboBoxFrostDamageCheck->addItem(tr("Not possible"), -1);
	m_ui->comboBoxFrostDamageCheck->addItem(tr("Possible"), 0);
	for (int i = MI::HT_GROUND; i <= MI::HT_NONE; ++i)
		m_ui->comboBoxHatchingType->addItem(QString::fromLatin1(MM::KeywordList::Keyword("MaterialIdentification::HatchingType", i)), i);
	// setValue() limits a number to the range, so a value outside it is shown as the nearest end.
	// The snapshot holds the shown number, and the material keeps its own until the user changes
	// the input.
	m_ui->spinBoxDeprecatedState->setRange(-1, 999999999);
	m_ui->spinBoxAquisitionID->setRange(-1, 999999999);
	m_ui->spinBoxQualityFlags->setRange(0, 999999999);
	// the databases of the program: fixed names, not translated
	for (int i = 0; i <= static_cast<int>(MM::DBT_LAST_PRE_V6); ++i) {
		QListWidgetItem * item = new QListWidgetItem(i == 0 ? QString("All material databases")
															: QString("Material database %1").arg(i),
													 m_ui->listWidgetDBTypes);
		// The number is the database type and also the row of the item. updateMaterial() relies on
		// this when it tells the types offered here from the others.
		item->setData(Qt::UserRole, i);
		item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
		// An item shows a check box only once it has a check state; the flag above just lets the
		// user change it.
		item->setCheckState(Qt::Unchecked);
	}

	setTableViewRowHeight(m_ui->tableWidgetBasicProperties, true);

	// Item i stands for category number i + 1 of the material, see updateMaterial(). An item left
	// out or put in between would shift the categories after it.
	for (int i = 0; i <= QtVela::MaterialCategory::MC_UNKNOWN; ++i)
		m_ui->comboBoxCategoryFirst->addItem(QtVela::MaterialCategory::name(static_cast<QtVela::MaterialCategory::category_t>(i)), i);

	m_ui->tableWidgetBasicProperties->verticalHeader()->hide();
	// setItemDelegate() does not take ownership, so the table is given as the parent that deletes
	// the delegate.
	BasicPropertiesTableItemDelegate * delegate = new BasicPropertiesTableItemDelegate(m_ui->tableWidgetBasicProperties);
	delegate->m_editWidget = this;
	m_ui->tableWidgetBasicProperties->setItemDelegate(delegate);

	// the function-type selectors, each followed by its section's signals
	auto fill = [](QComboBox * combo, std::initializer_list<std::pair<MCTW::MaterialFunctionType, QString> > items) {
		// The first item added to an empty combo box makes it the current one and would send a
		// signal as if the user had chosen a function type.
		const QSignalBlocker blocker(combo);
		for (const auto & i : items)
			combo->addItem(i.second, static_cast<int>(i.first));
	};
	// A created and a removed model both end in modelSettingsChanged(), because the kinds of the
	// functions decide which parameters may be removed.
	auto connectSection = [this](HyrMaterialChartTableWidget * section) {
		connect(section, &MCTW::modelCreated, this, &HyrMaterialEditWidget::onModelCreated);
		connect(section, &MCTW::modelRemoved, this, &HyrMaterialEditWidget::onModelRemoved);
	};
	fill(m_ui->comboBoxThermalTransportType, {
		{ MCTW::MFT_NoModel, tr("No transport") },
		{ MCTW::MFT_ThermalConductivityLinear, tr("Moisture-dependent: linear") },
		{ MCTW::MFT_ThermalConductivityMoisture, tr("Moisture-dependent spline") },
		{ MCTW::MFT_ThermalConductivityTemperature, tr("Temperature-dependent spline") } });
	connectSection(m_ui->widgetThermalTransport);
	fill(m_ui->comboBoxMoistureStorageType, {
		{ MCTW::MFT_NoModel, tr("No moisture storage") },
		{ MCTW::MFT_MoistureRetention, tr("Moisture retention spline") },
		{ MCTW::MFT_SorptionIsotherm, tr("Sorption isotherm") } });
	connectSection(m_ui->widgetMoistureStorage);
	fill(m_ui->comboBoxVaporTransportType, {
		{ MCTW::MFT_NoModel, tr("No vapor transport") },
		{ MCTW::MFT_VaporPermeability, tr("Kv moisture-dependent spline") },
		{ MCTW::MFT_VaporDiffusionResistanceFactor, tr("µ relative humidity dependent spline") },
		{ MCTW::MFT_VaporPermeabilityStandard, tr("Kv moisture-dependent: linear") } });
	connectSection(m_ui->widgetVaporTransport);
	fill(m_ui->comboBoxLiquidTransportType, {
		{ MCTW::MFT_NoModel, tr("No liquid transport") },
		{ MCTW::MFT_LiquidConductivity, tr("Liquid conductivity moisture-dependent spline") },
		{ MCTW::MFT_LiquidDiffusivity, tr("Liquid diffusivity moisture-dependent spline") } });
	connectSection(m_ui->widgetLiquidTransport);
	// This section alone also reports changes of its data, because the Kirchhoff potential shown
	// beside it is made from the liquid transport function.
	connect(m_ui->widgetLiquidTransport, &MCTW::dataChanged, this, &HyrMaterialEditWidget::onMaterialFunctionChanged);
	// the generated Kirchhoff potential is shown, never edited
	m_ui->widgetKirchhoffPotential->setReadOnly(true);
	fill(m_ui->comboBoxAirTransportType, {
		{ MCTW::MFT_NoModel, tr("No air transport") },
		{ MCTW::MFT_AirPermeabilityLinear, tr("Moisture dependent linear model") },
		{ MCTW::MFT_AirPermeability, tr("Moisture dependent spline") } });
	connectSection(m_ui->widgetAirTransport);
	fill(m_ui->comboBoxIceCalculationType, {
		{ MCTW::MFT_NoModel, tr("No ice calculation") },
		{ MCTW::MFT_UnfrozenWaterModel, tr("Default ice calculation") },
		{ MCTW::MFT_UnfrozenWaterSpline, tr("Given mwu(T) function") } });
	connectSection(m_ui->widgetIceCalculation);
}


HyrMaterialEditWidget::~HyrMaterialEditWidget() {
	// an edit still open in the parameter table or a function table ends unwritten: the commit
	// as its window goes would reach the working copy after it was destroyed
	QtVela::discardOpenEdit(this);
	// This frees the structure of pointers, not the widgets. They are children of this widget and
	// go in the destructor of QWidget, after the members of this class, m_material among them, are
	// gone.
	delete m_ui;
}


// *** Language and read-only mode ***

void HyrMaterialEditWidget::setLanguage(const std::string & langId, HyrSettings * settings) {
	// Belongs before setMaterial(): the plain texts are picked by language while filling and
	// stored under the language that is valid when updateMaterial() runs. The settings object is
	// not owned and is not deleted here.
	m_currentLanguage = langId;
	m_settings = settings;
	for (LanguageField & f : m_languageFields)
		f.m_edit->initLanguages(m_currentLanguage, m_thirdLanguage, true);

	QTabWidget * comments = m_ui->tabWidgetComment;
	// Pages are found by object name, because their titles change here and their positions shift
	// once a page is removed.
	const int current = indexOfTab(comments, "tabCurrent");
	if (current >= 0)
		comments->setTabText(current, QString::fromStdString(m_currentLanguage));
	const int third = indexOfTab(comments, "tab3rdLanguage");
	if (third >= 0)
		comments->setTabText(third, QString::fromStdString(m_thirdLanguage));
	// the current-language page edits the English text; the page does not come back
	if (langId == "en") {
		const int english = indexOfTab(comments, "tabEnglish");
		// removeTab() does not delete the page, so the pointer to its text input in
		// m_plainTextFields stays valid. Filling and storing skip that input by asking whether the
		// page is still in the tab widget.
		if (english >= 0)
			comments->removeTab(english);
	}

	// Concerns the display alone; dates are stored with DATE_FORMAT in any language.
	const QString format = langId == "de" ? "dd.MM.yyyy" : "MM/dd/yyyy";
	for (DateField & f : m_dateFields)
		f.m_edit->setDisplayFormat(format);
}


// Switches the inputs at once. The value cells of the parameter table take the mode when their
// rows are built, so call this before setMaterial().
void HyrMaterialEditWidget::setReadOnly(bool readOnly) {
	m_readOnly = readOnly;
	for (const auto & box : m_flagBoxes)
		setSelectorReadOnly(box.first, readOnly);
	for (QWidget * w : std::initializer_list<QWidget *>{
			m_ui->comboBoxCategoryFirst, m_ui->comboBoxSamplingMethod, m_ui->comboBoxFrostDamageCheck,
			m_ui->comboBoxHatchingType, m_ui->comboBoxThermalTransportType, m_ui->comboBoxMoistureStorageType,
			m_ui->comboBoxVaporTransportType, m_ui->comboBoxLiquidTransportType, m_ui->comboBoxAirTransportType,
			m_ui->comboBoxIceCalculationType, m_ui->listWidgetDBTypes })
	{
		setSelectorReadOnly(w, readOnly);
	}
	for (LanguageField & f : m_languageFields)
		f.m_edit->setReadOnly(readOnly);
	for (PlainTextField & f : m_plainTextFields)
		f.m_edit->setReadOnly(readOnly);
	for (LineField & f : m_lineFields)
		f.m_edit->setReadOnly(readOnly);
	m_ui->lineEditMaterialImage->setReadOnly(readOnly);
	for (DateField & f : m_dateFields)
		f.m_edit->setReadOnly(readOnly);
	for (QSpinBox * s : { m_ui->spinBoxDeprecatedState, m_ui->spinBoxAquisitionID, m_ui->spinBoxQualityFlags })
		s->setReadOnly(readOnly);
	// The Kirchhoff potential is left out on purpose: setReadOnly(false) would open it for
	// editing, and it is generated.
	for (HyrMaterialChartTableWidget * section : {
			m_ui->widgetThermalTransport, m_ui->widgetThermalStorage, m_ui->widgetMoistureStorage,
			m_ui->widgetVaporTransport, m_ui->widgetLiquidTransport, m_ui->widgetIceCalculation,
			m_ui->widgetAirTransport })
	{
		section->setReadOnly(readOnly);
	}
}


int HyrMaterialEditWidget::indexOfTab(QTabWidget * tabWidget, const QString & objectName) {
	for (int i = 0; i < tabWidget->count(); ++i) {
		if (tabWidget->widget(i) != nullptr && tabWidget->widget(i)->objectName() == objectName)
			return i;
	}
	// Callers must test for -1: the English page is missing once the current language is English.
	return -1;
}


// *** Filling ***

void HyrMaterialEditWidget::setMaterial(const MM::Material & material) {
	// From here on the editor works on its own copy; the caller's material stays as it is, and
	// updateMaterial() writes into this copy too.
	m_material = material;
	// Comes before filling, so that the table and the sections already show the material with its
	// derived parameters.
	deriveBaseParameters();
	updateEditWidgets();
	checkMaterial(false);

	// ratios of the loaded material only, values in base SI units
	const KOR::Parameter & aw = m_material.m_paraTransport[MM::Material::AW];
	const KOR::Parameter & kleff = m_material.m_paraTransport[MM::Material::KLEFF];
	const KOR::Parameter & dleff = m_material.m_paraTransport[MM::Material::DLEFF];
	// An empty name means that the parameter is missing, and -1 then says that there is no ratio.
	// Example: an Aw of 0.1 and a Kleff of 0.04 give 0.1 / 0.2 = 0.5.
	m_awKleffRatio = (!aw.name.empty() && !kleff.name.empty()) ? aw.value / std::sqrt(kleff.value) : -1;
	m_awDleffRatio = (!aw.name.empty() && !dleff.name.empty()) ? aw.value / std::sqrt(dleff.value) : -1;

	m_ui->tabWidget->setCurrentIndex(0);
}


// Carries the working copy into the inputs. The order matters at two places: the flag boxes are
// set before the parameter table is built, and rememberInputs() runs after the last input is
// filled.
void HyrMaterialEditWidget::updateEditWidgets() {
	const MI & ident = m_material.m_identification;

	// name, flags, category
	for (LanguageField & f : m_languageFields)
		f.m_edit->setString(ident.*f.m_field);
	for (const auto & box : m_flagBoxes)
		box.first->setChecked((ident.m_flags & box.second) != 0);
	// Categories count from 1 and items from 0: category 3 selects item 2. A number outside the
	// list selects nothing, and updateMaterial() then leaves the category alone unless the user
	// picks one.
	const int category = static_cast<int>(ident.m_category.m_ids[0]);
	m_ui->comboBoxCategoryFirst->setCurrentIndex(
		(category >= 1 && category <= m_ui->comboBoxCategoryFirst->count()) ? category - 1 : -1);

	// Has to follow the flag boxes: isBasicParameterEditable() reads the boxes and not the flag
	// word, so an earlier call would use those of the material shown before.
	updateBasicParameterTable();

	// comments and the plain texts of one language
	const bool englishPage = indexOfTab(m_ui->tabWidgetComment, "tabEnglish") >= 0;
	for (PlainTextField & f : m_plainTextFields) {
		const KOR::MultiLanguageString & s = ident.*f.m_field;
		QString text;
		if (f.m_page == PlainTextField::English) {
			if (englishPage)
				text = QString::fromStdString(s.string("en", true));
		}
		else if (f.m_fallbackToEnglish) {
			// The English text stands in for a missing one here. It is not copied into the current
			// language just by being shown, because the snapshot holds the same text and storing
			// sees no change.
			text = QString::fromStdString(s.string(fieldLanguage(f), "en"));
		}
		else {
			text = QString::fromStdString(s.string(fieldLanguage(f), false));
		}
		f.m_edit->setPlainText(text);
	}
	// dates; a text without a valid date shows the date that stands for none
	for (DateField & f : m_dateFields) {
		const QDate date = string2Date(ident.*f.m_field);
		f.m_edit->setDate(date.isValid() ? date : NO_DATE);
	}

	// extended identification
	for (LineField & f : m_lineFields)
		f.m_edit->setText(QString::fromStdString(ident.*f.m_field));
	// the preview follows the text (on_lineEditMaterialImage_textChanged()); an unchanged text
	// sends no signal, but the material file may have moved
	m_ui->lineEditMaterialImage->setText(QString::fromStdString(ident.m_image.str()));
	updateImagePreview();
	m_ui->spinBoxDeprecatedState->setValue(ident.m_useInstead);
	m_ui->spinBoxAquisitionID->setValue(ident.m_aquisitionID);
	// quality bits above the input's range show its maximum and stay as they are
	m_ui->spinBoxQualityFlags->setValue(ident.m_qualityFlags > 999999999u ? 999999999 : static_cast<int>(ident.m_qualityFlags));
	m_ui->comboBoxSamplingMethod->setCurrentIndex(m_ui->comboBoxSamplingMethod->findData(static_cast<int>(ident.m_samplingMethod)));
	// findData() gives -1 for a value without an item, and the selector is then empty.
	// updateMaterial() skips an index of -1, so such a value survives.
	m_ui->comboBoxFrostDamageCheck->setCurrentIndex(m_ui->comboBoxFrostDamageCheck->findData(ident.m_frostDamageCheck));
	m_ui->comboBoxHatchingType->setCurrentIndex(m_ui->comboBoxHatchingType->findData(static_cast<int>(ident.m_hatching)));
	for (int i = 0; i < m_ui->listWidgetDBTypes->count(); ++i) {
		QListWidgetItem * item = m_ui->listWidgetDBTypes->item(i);
		const unsigned int type = item->data(Qt::UserRole).toUInt();
		bool listed = false;
		// Types in the material that have no item are not shown at all; updateMaterial() carries
		// them over.
		for (MM::MaterialDBType t : ident.m_dbTypes)
			listed = listed || static_cast<unsigned int>(t) == type;
		item->setCheckState(listed ? Qt::Checked : Qt::Unchecked);
	}
	// a shown fallback text has become the current language's text of its input
	rememberInputs();

	setupFunctionSections();
}


void HyrMaterialEditWidget::rememberInputs() {
	for (LanguageField & f : m_languageFields)
		f.m_loaded = f.m_edit->string();
	m_loadedFlagBoxes = flagsFromCheckBoxes();
	// The one value taken from the material: the word may hold bits for which there is no box.
	m_loadedFlags = m_material.m_identification.m_flags;
	m_loadedCategoryIndex = m_ui->comboBoxCategoryFirst->currentIndex();
	for (PlainTextField & f : m_plainTextFields)
		f.m_loaded = f.m_edit->toPlainText();
	for (DateField & f : m_dateFields)
		f.m_loaded = f.m_edit->date();
	for (LineField & f : m_lineFields)
		f.m_loaded = f.m_edit->text();
	m_loadedImage = m_ui->lineEditMaterialImage->text();
	m_loadedDeprecatedState = m_ui->spinBoxDeprecatedState->value();
	m_loadedAquisitionID = m_ui->spinBoxAquisitionID->value();
	m_loadedQualityFlags = m_ui->spinBoxQualityFlags->value();
	m_loadedSamplingMethodIndex = m_ui->comboBoxSamplingMethod->currentIndex();
	m_loadedFrostDamageCheckIndex = m_ui->comboBoxFrostDamageCheck->currentIndex();
	m_loadedHatchingIndex = m_ui->comboBoxHatchingType->currentIndex();
	m_loadedDBTypes.clear();
	// One entry for each row, checked or not, so that updateMaterial() can compare the lists as a
	// whole.
	for (int i = 0; i < m_ui->listWidgetDBTypes->count(); ++i)
		m_loadedDBTypes.push_back(m_ui->listWidgetDBTypes->item(i)->checkState() == Qt::Checked);
}


// *** Storing ***

void HyrMaterialEditWidget::updateMaterial() {
	// a value typed into the parameter table that is still waiting for its turn
	QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

	MI & ident = m_material.m_identification;

	// An input is written only if it differs from the snapshot, so a material that was opened and
	// stored without an edit keeps its texts exactly as read.
	for (const LanguageField & f : m_languageFields) {
		if (f.m_edit->string() != f.m_loaded)
			ident.*f.m_field = f.m_edit->string();
	}
	// the flag boxes as loaded give the word as read (the clicks in between may have written
	// another one)
	const unsigned int boxes = flagsFromCheckBoxes();
	// Example: "Air" clicked on and off again leaves the boxes as loaded, and the word as read
	// returns with any bits that have no box. If the boxes differ, the word is built from them
	// alone.
	ident.m_flags = boxes == m_loadedFlagBoxes ? m_loadedFlags : boxes;
	const int category = m_ui->comboBoxCategoryFirst->currentIndex();
	// An index of -1 means that nothing is selected, which is no request to clear the category.
	if (category != m_loadedCategoryIndex && category >= 0) {
		// The way back from the item to the category number: item 2 gives category 3.
		const int id = m_ui->comboBoxCategoryFirst->itemData(category).toInt() + 1;
		if (id >= MM::MaterialCategory::COATING && id < MM::MaterialCategory::NUM_CATEGORY_IDS) {
			// the second and third category stay
			ident.m_category.m_ids[0] = static_cast<MM::MaterialCategory::CategoryID>(id);
		}
		else {
			// "Unknown": no category at all (a category number without keyword cannot be written)
			ident.m_category = MM::MaterialCategory();
			ident.m_category.m_categoryText.clear();
		}
	}

	const bool englishPage = indexOfTab(m_ui->tabWidgetComment, "tabEnglish") >= 0;
	for (const PlainTextField & f : m_plainTextFields) {
		if (f.m_page == PlainTextField::English && !englishPage)
			continue;
		const QString text = f.m_edit->toPlainText();
		// The text is compared as typed, before storedText() changes it, because the snapshot was
		// taken from the input in the same form.
		if (text == f.m_loaded)
			continue;
		// the other languages of the text stay
		KOR::MultiLanguageString s = ident.*f.m_field;
		// The whole multi-language string is read anew for each input. Edits on two comment pages
		// therefore add up: the second input starts from the string that already holds the text of
		// the first.
		s.setString(storedText(text), fieldLanguage(f));
		ident.*f.m_field = s;
	}
	for (const DateField & f : m_dateFields) {
		const QDate date = f.m_edit->date();
		// The date for "no date" is stored as an empty text; 5 March 2021 is stored as
		// "05.03.2021". A material whose text is no valid date keeps that text until the user
		// picks another date.
		if (date != f.m_loaded)
			ident.*f.m_field = date == NO_DATE ? std::string() : date.toString(DATE_FORMAT).toStdString();
	}

	for (const LineField & f : m_lineFields) {
		if (f.m_edit->text() != f.m_loaded)
			ident.*f.m_field = f.m_edit->text().trimmed().toStdString();
	}
	if (m_ui->lineEditMaterialImage->text() != m_loadedImage)
		ident.m_image = KOR::Path(m_ui->lineEditMaterialImage->text().trimmed().toStdString());
	if (m_ui->spinBoxDeprecatedState->value() != m_loadedDeprecatedState)
		ident.m_useInstead = m_ui->spinBoxDeprecatedState->value();
	if (m_ui->spinBoxAquisitionID->value() != m_loadedAquisitionID)
		ident.m_aquisitionID = m_ui->spinBoxAquisitionID->value();
	if (m_ui->spinBoxQualityFlags->value() != m_loadedQualityFlags)
		ident.m_qualityFlags = static_cast<unsigned int>(m_ui->spinBoxQualityFlags->value());
	const int sampling = m_ui->comboBoxSamplingMethod->currentIndex();
	if (sampling != m_loadedSamplingMethodIndex && sampling >= 0)
		ident.m_samplingMethod = static_cast<MI::SamplingMethods>(m_ui->comboBoxSamplingMethod->itemData(sampling).toInt());
	const int frost = m_ui->comboBoxFrostDamageCheck->currentIndex();
	if (frost != m_loadedFrostDamageCheckIndex && frost >= 0)
		ident.m_frostDamageCheck = m_ui->comboBoxFrostDamageCheck->itemData(frost).toInt();
	const int hatching = m_ui->comboBoxHatchingType->currentIndex();
	if (hatching != m_loadedHatchingIndex && hatching >= 0)
		ident.m_hatching = static_cast<MI::HatchingType>(m_ui->comboBoxHatchingType->itemData(hatching).toInt());

	// Read in row order, as rememberInputs() does, so the two lists can be compared entry by
	// entry.
	std::vector<bool> checked;
	for (int i = 0; i < m_ui->listWidgetDBTypes->count(); ++i)
		checked.push_back(m_ui->listWidgetDBTypes->item(i)->checkState() == Qt::Checked);
	// Without a change the list stays untouched, including its order. After a change it is built
	// anew: the checked types in ascending order, then those without an item.
	if (checked != m_loadedDBTypes) {
		std::vector<MM::MaterialDBType> types;
		for (int i = 0; i < m_ui->listWidgetDBTypes->count(); ++i) {
			if (checked[static_cast<std::size_t>(i)])
				types.push_back(static_cast<MM::MaterialDBType>(m_ui->listWidgetDBTypes->item(i)->data(Qt::UserRole).toUInt()));
		}
		// databases the list does not offer cannot be unchecked: they stay
		for (MM::MaterialDBType t : ident.m_dbTypes) {
			// Rows are numbered from 0 without gaps, so a type at or above the row count has no
			// item.
			if (static_cast<unsigned int>(t) >= static_cast<unsigned int>(m_ui->listWidgetDBTypes->count()))
				types.push_back(t);
		}
		// Swapped in after the loop, which still reads the former list.
		ident.m_dbTypes.swap(types);
	}
	// what the inputs show is stored now: an input changed back later is written back too
	rememberInputs();
}


// *** Check, capabilities, image ***

int HyrMaterialEditWidget::checkMaterial(bool showReport) {
	// Checks the working copy as it stands. Inputs not yet taken over by updateMaterial() are not
	// part of the result.
	return showCheckResults(HYGRION::checkMaterialForModel(m_material, false, false), showReport);
}


// Returns 0 to 3 and colours the check button to match: blue for 1, orange for 2, red for 3. A
// severity outside 1 to 3 removes the colour and is returned as 0. The capability strip is redrawn
// as well, so each check brings it up to date.
int HyrMaterialEditWidget::showCheckResults(const std::vector<MM::ErrorOrWarning> & results, bool showReport) {
	int severity = HYGRION::maxMaterialCheckSeverity(results);
	switch (severity) {
		case 1: m_ui->pushButtonCheck->setStyleSheet("QPushButton {background-color: #0000FF;}"); break;
		case 2: m_ui->pushButtonCheck->setStyleSheet("QPushButton {background-color: #FFA500;}"); break;
		case 3: m_ui->pushButtonCheck->setStyleSheet("QPushButton {background-color: #FF0000;}"); break;
		default:
			m_ui->pushButtonCheck->setStyleSheet("QPushButton {}");
			severity = 0;
	}
	if (showReport) {
		HyrMaterialErrorOrWarningDialog dlg(nullptr);
		dlg.setMaterialCheckResults(results);
	}
	updateCapabilityPixmap();
	return severity;
}


void HyrMaterialEditWidget::updateCapabilityPixmap() {
	m_ui->labelCapabilityPixmap->clear();
	// the working copy stays as entered: preparation denormalises tables and adds THETA_80
	MM::Material scratch(m_material);
	// Preparing throws for a material that cannot be calculated, which is a normal state while it
	// is being edited, so the exception must not leave this method.
	try {
		scratch.prepareCalculation(true);
	}
	catch (KOR::Exception &) {
		// the strip shows what the material reports in the state reached
	}
	const int caps = scratch.capabilities();

	QPixmap pixmap(m_ui->labelCapabilityPixmap->size());
	// An alpha of 0 leaves the strip transparent where no bar is drawn.
	pixmap.fill(QColor(255, 255, 255, 0));
	QPainter painter(&pixmap);
	painter.setPen(Qt::NoPen);
	// every kind keeps its place, set or not
	const struct {
		// One bit of the value returned by capabilities(); the places on the strip do not follow
		// the order of the bits.
		int		m_bit;
		int		m_x;
		QColor	m_color;
	} bars[] = {
		{ 1, 0, QtVela::ColorHeat }, { 4, 22, QtVela::ColorWater }, { 2, 44, QtVela::ColorVapor },
		{ 8, 66, QtVela::ColorAir }, { 16, 88, QtVela::ColorSalt }, { 32, 110, QtVela::ColorVOC }
	};
	// Example: a value of 5 is 1 + 4 and fills the bars at 0 and 22, leaving the place at 44
	// empty. Bars are 20 pixels wide with a gap of 2, so the last one ends at 130.
	for (const auto & bar : bars) {
		if (caps & bar.m_bit)
			painter.fillRect(QRect(bar.m_x, 0, 20, pixmap.height()), bar.m_color);
	}
	// Painting has to end before the pixmap is handed on, as it must not be copied while a painter
	// is active on it.
	painter.end();
	m_ui->labelCapabilityPixmap->setPixmap(pixmap);
}


// Shows the image named in the input, or a text when the name is empty or the image cannot be
// loaded. It reads the input and not the material, so the preview is ahead of the stored path
// until updateMaterial().
void HyrMaterialEditWidget::updateImagePreview() {
	const QString name = m_ui->lineEditMaterialImage->text().trimmed();
	QLabel * preview = m_ui->labelMaterialImagePreview;
	preview->clear();
	if (name.isEmpty()) {
		preview->setText(tr("No image"));
		return;
	}
	QString fileName = name;
	const std::string materialFile = m_material.m_filename.str();
	// A relative name starts at the folder of the material file: with a material file in
	// /data/mat, "img/a.png" means /data/mat/img/a.png. If the material has no file name, the name
	// is taken relative to the current directory.
	if (QFileInfo(name).isRelative() && !materialFile.empty())
		fileName = QFileInfo(QString::fromStdString(materialFile)).absoluteDir().filePath(name);
	const QPixmap pixmap(QFileInfo(fileName).absoluteFilePath());
	if (pixmap.isNull()) {
		preview->setText(tr("Image cannot be loaded"));
		return;
	}
	// Scaled to the size the label has now, with the proportions kept; small images are enlarged
	// too.
	preview->setPixmap(pixmap.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}


// *** Basic-parameter table ***

void HyrMaterialEditWidget::updateBasicParameterTable() {
	// the kinds of the function groups for the removability
	prepareScratchCopy();

	QTableWidget * table = m_ui->tableWidgetBasicProperties;
	// Without the blocker each cell set below would send itemChanged() as if the user had typed
	// it.
	const QSignalBlocker blocker(table);
	// clear() removes the header items along with the cells, so the header is built anew each
	// time.
	table->clear();
	table->setColumnCount(3);
	const QString headers[3] = { tr("Parameter"), tr("Value"), tr("Unit") };
	for (int c = 0; c < 3; ++c) {
		QTableWidgetItem * header = new QTableWidgetItem(headers[c]);
		QFont font = header->font();
		font.setWeight(QFont::Bold);
		header->setFont(font);
		table->setHorizontalHeaderItem(c, header);
	}

	std::vector<ParameterRow> rows;
	const bool showAll = m_ui->checkBoxShowAllBasicParameter->isChecked();
	for (const ParameterRow & r : TABLE_ROWS) {
		// An empty name marks a missing parameter. It gets a row only when all are shown, which is
		// where the user can enter a value for it.
		if (showAll || !parameterOf(m_material, r.m_group, r.m_index)->name.empty())
			rows.push_back(r);
	}
	table->setRowCount(static_cast<int>(rows.size()));
	for (std::size_t i = 0; i < rows.size(); ++i) {
		const ParameterRow & r = rows[i];
		// The row number counts the rows shown and is no index into TABLE_ROWS, so each value cell
		// carries its group and index itself.
		setBasicParameterRow(r.m_group, r.m_index, static_cast<int>(i),
							 isBasicParameterEditable(r.m_group, r.m_index) && !m_readOnly);
	}
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
	// the parameter names and units whole (long in German): the table asks for the width of its
	// columns, and the editor grows to it, within the screen
	const QAbstractItemView * view = table;
	// Example: a frame of 1 pixel, a scroll bar of 17 and columns of 200, 60 and 50 give 2 + 17 +
	// 310 = 329. The scroll bar is counted even when hidden, so the columns still fit when it
	// appears.
	int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
	// The hint is asked through the base class, where sizeHintForColumn() is public; QTableView
	// declares it protected. The larger of cells and header decides, so neither is cut off.
	for (int c = 0; c < 3; ++c)
		width += std::max(view->sizeHintForColumn(c), table->horizontalHeader()->sectionSizeHint(c));
	table->setMinimumWidth(width);
}


// Builds the three cells of one row. The table takes over the new items and deletes those they
// replace.
void HyrMaterialEditWidget::setBasicParameterRow(int group, int index, int row, bool editable) {
	const KOR::Parameter * para = parameterOf(m_material, group, index);
	if (para == nullptr)
		return;
	const char * const list = GROUP_KEYWORDS[group];
	QTableWidget * table = m_ui->tableWidgetBasicProperties;
	// Needed when a single row is set by itself. Inside updateBasicParameterTable() it changes
	// nothing: a blocker restores the state it found, so the signals stay blocked there.
	const QSignalBlocker blocker(table);

	QTableWidgetItem * label = new QTableWidgetItem(labelPrefix(group, index) + KeywordListQt::MaterialDescription(list, index));
	label->setFlags(Qt::ItemIsEnabled);
	table->setItem(row, 0, label);

	// The text is rounded to six digits in the number format of the locale: 0.12345678 appears as
	// 0.123457, and 1234.5 as "1,234.5" in English or "1.234,5" in German. The exact value stays
	// in the parameter, so the text must not be taken for it.
	QTableWidgetItem * value = new QTableWidgetItem(para->name.empty() ? QString("-")
																	   : QString("%L1").arg(para->value, 0, 'g', 6));
	value->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
	// Group, index and removability travel with the cell, so code that handles the cell can find
	// its parameter without knowing the row.
	value->setData(ROLE_INDEX, index);
	value->setData(ROLE_GROUP, group);
	value->setData(ROLE_REMOVABLE, isBasicParameterRemovable(group, index));
	if (editable)
		value->setData(Qt::BackgroundRole, QColor(QtVela::Style::EditFieldBackground));
	table->setItem(row, 1, value);

	const char * const unit = MM::KeywordList::Unit(list, index);
	// A parameter may have no unit; the cell is then empty.
	QTableWidgetItem * unitItem = new QTableWidgetItem(QString::fromLatin1(unit != nullptr ? unit : ""));
	unitItem->setFlags(Qt::ItemIsEnabled);
	table->setItem(row, 2, unitItem);
}


// Decides from the flag boxes as they stand, so a click takes effect without the flag word.
// Read-only mode is not considered here; the caller adds it.
bool HyrMaterialEditWidget::isBasicParameterEditable(int group, int index) const {
	const bool air = m_ui->checkBoxAir->isChecked();
	const bool vaporTight = m_ui->checkBoxVaporTight->isChecked();
	const bool waterTight = m_ui->checkBoxWaterTight->isChecked();
	const bool airTight = m_ui->checkBoxAirTight->isChecked();
	if (group == 0) {
		switch (index) {
			case MM::Material::RHO:
			case MM::Material::CE:
				return true;
			case MM::Material::THETA_POR:
			case MM::Material::THETA_EFF:
			case MM::Material::THETA_CAP:
				// The moisture contents are locked for air, and for a material that is both vapour
				// tight and water tight. With just one kind of tightness they stay editable.
				return !air && !(vaporTight && waterTight);
			default:
				// THETA_80 is shown but not typed in, because the preparation of the material adds
				// it.
				return false;
		}
	}
	if (group == 1) {
		if (index > MM::Material::LAMBDA_DESIGN || index < 0)
			return false;
		// Has to be settled before the modulo below: it is a single value after the directions and
		// would be taken for one of the seven.
		if (index == MM::Material::LAMBDA_DESIGN)
			return true;
		// The transport parameters repeat in blocks of seven, one for each direction. Index 7 + SD
		// gives SD again, so one rule serves all directions. This holds as long as the first block
		// starts at 0 and has exactly these seven entries.
		switch (index % 7) {
			case MM::Material::LAMBDA:	return true;
			case MM::Material::MEW:
			case MM::Material::SD:		return !vaporTight;
			case MM::Material::KG:		return !airTight;
			default:					return !waterTight;		// AW, KLEFF, DLEFF
		}
	}
	return group == 2;
}


// A parameter may go if no function of the material needs it. The kinds of the functions come from
// m_prepared, so prepareScratchCopy() has to run after a change of the models;
// updateBasicParameterTable() does this first.
bool HyrMaterialEditWidget::isBasicParameterRemovable(int group, int index) const {
	const KOR::Parameter * para = parameterOf(m_material, group, index);
	if (para == nullptr || para->name.empty())
		return false;
	if (group == 2)
		return true;
	// the kinds as last prepared
	const MM::Material * prepared = m_prepared != nullptr ? &m_prepared->m_material : nullptr;
	// Without a prepared copy each kind counts as "none".
	const bool storage = prepared != nullptr && prepared->m_moistureStorage.m_storageType != MM::MoistureStorage::ST_NONE;
	const MM::MoistureTransport::LiquidFunctionType liquid =
		prepared != nullptr ? prepared->m_moistureTransport[MM::MD_U].m_liquidFunctionType : MM::MoistureTransport::LFT_NONE;
	const MM::MoistureTransport::VaporFunctionType vapor =
		prepared != nullptr ? prepared->m_moistureTransport[MM::MD_U].m_vaporFunctionType : MM::MoistureTransport::VFT_NONE;
	const MM::AirTransport::KgModel air =
		prepared != nullptr ? prepared->m_airTransport[MM::MD_U].m_kgModel : MM::AirTransport::KM_NONE;
	if (group == 0) {
		switch (index) {
			// Example: with a moisture storage function and no vapour transport THETA_POR can be
			// removed; once a vapour function exists it has to stay. THETA_EFF depends on the
			// liquid function in the same way.
			case MM::Material::THETA_POR:		return storage && vapor == MM::MoistureTransport::VFT_NONE;
			case MM::Material::THETA_EFF:		return storage && liquid == MM::MoistureTransport::LFT_NONE;
			case MM::Material::THETA_CAP:
			case MM::Material::THETA_LIM_HYG:	return true;
			case MM::Material::THETA_80:		return storage;
			default:							return false;		// RHO, CE
		}
	}
	switch (index) {
		case MM::Material::LAMBDA:	return false;
		case MM::Material::AW:		return true;
		// A constant vapour model is made from this very value; other models do without it.
		case MM::Material::MEW:		return vapor != MM::MoistureTransport::VFT_MEW_CONST;
		// The flag word decides here, not the box: a click on the foil box takes effect once the
		// word is written.
		case MM::Material::SD:		return (m_material.m_identification.m_flags & MI::FOILS) == 0;
		case MM::Material::KLEFF:	return liquid != MM::MoistureTransport::LFT_KL;
		case MM::Material::DLEFF:	return liquid != MM::MoistureTransport::LFT_DL;
		case MM::Material::KG:		return air == MM::AirTransport::KM_NONE;
		default:					return true;	// the other directions and LAMBDA_DESIGN
	}
}


double HyrMaterialEditWidget::basicParameterValue(int group, int index) const {
	const KOR::Parameter * para = parameterOf(m_material, group, index);
	// A missing parameter gives -1; otherwise the value is returned as stored, without the
	// rounding of the table text.
	return (para == nullptr || para->name.empty()) ? -1 : para->value;
}


// *** Slots ***

void HyrMaterialEditWidget::onModelRemoved(HyrMaterialChartTableWidget::MaterialFunctionType /*function*/) {
	modelSettingsChanged();
}


void HyrMaterialEditWidget::onModelCreated(HyrMaterialChartTableWidget::MaterialFunctionType /*function*/) {
	modelSettingsChanged();
}


void HyrMaterialEditWidget::on_checkBoxShowAllBasicParameter_toggled(bool /*checked*/) {
	updateBasicParameterTable();
}


void HyrMaterialEditWidget::onCheckBoxFlags_clicked() {
	// The word is written first, because the check and the Kirchhoff potential that follow work on
	// the material and not on the boxes.
	m_material.m_identification.m_flags = flagsFromCheckBoxes();
	modelSettingsChanged();
}


void HyrMaterialEditWidget::on_pushButtonCheck_clicked() {
	checkMaterial(true);
}


void HyrMaterialEditWidget::on_tableWidgetBasicProperties_itemChanged(QTableWidgetItem * item) {
	if (item == nullptr || item->column() != 1)
		return;
	// Setting a changed text sends itemChanged() again and would call this slot a second time. The
	// slot just tidies the text of the value column and does not touch the material.
	const QSignalBlocker blocker(m_ui->tableWidgetBasicProperties);
	item->setText(item->text().trimmed());
}


void HyrMaterialEditWidget::on_lineEditMaterialImage_textChanged(const QString & /*text*/) {
	updateImagePreview();
}


// *** Helpers ***

unsigned int HyrMaterialEditWidget::flagsFromCheckBoxes() const {
	// Collects the bits of the checked boxes. Bits of the material without a box are not in the
	// result, which is why updateMaterial() keeps the loaded word as well.
	unsigned int flags = 0;
	for (const auto & box : m_flagBoxes) {
		if (box.first->isChecked())
			flags |= box.second;
	}
	return flags;
}


// The common path after a change of flags or function models. The change must already be in
// m_material, since all three steps read it.
void HyrMaterialEditWidget::modelSettingsChanged() {
	updateBasicParameterTable();
	checkMaterial(false);
	// the potential depends on the flags and the liquid transport and storage functions
	m_ui->widgetKirchhoffPotential->setMaterialFunction(&m_material, MCTW::MFT_KirchhoffPotential);
}


const std::string & HyrMaterialEditWidget::fieldLanguage(const PlainTextField & f) const {
	// Static, because the method returns a reference, which must not point to a local string.
	static const std::string english("en");
	switch (f.m_page) {
		case PlainTextField::English:		return english;
		case PlainTextField::ThirdLanguage:	return m_thirdLanguage;
		default:							return m_currentLanguage;
	}
}


void HyrMaterialEditWidget::prepareScratchCopy() {
	// The copy shows the material at this moment and does not follow later changes. The former
	// copy is deleted here, so no pointer into it may be kept across a call.
	m_prepared.reset(new HyrPreparedMaterial(m_material));
}


// *** Prompts ***

bool HyrMaterialEditWidget::askQuestion(const QString & title, const QString & text) {
	// Anything but "Yes" counts as no, including closing the box. No button is preset by the
	// caller.
	return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
		   == QMessageBox::Yes;
}


void HyrMaterialEditWidget::showCritical(const QString & title, const QString & text) {
	QMessageBox::critical(this, title, text);
}


void HyrMaterialEditWidget::showInformation(const QString & title, const QString & text) {
	QMessageBox::information(this, title, text);
}


void HyrMaterialEditWidget::showDoNotShowAgainMessage(const QString & dialogId, const QString & title, const QString & text) {
	// Without a settings object, which comes with setLanguage(), the message is dropped without
	// notice.
	if (m_settings != nullptr)
		m_settings->showDoNotShowAgainMessage(this, dialogId, title, text);
}
