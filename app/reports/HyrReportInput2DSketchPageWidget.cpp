/*
 * Lets the user settle how the sketches of the 2D report are drawn. A settings change or a show
 * event leads to onSettingsChanged(), which shows the stored scales, has the report rebuild its
 * frames, creates buttons from the resulting sketch numbers and then decides which group boxes are
 * visible. A button click is traced back to its frame kind and sketch number, and
 * openSketchDialog() collects data and start settings for that pair, runs the dialog and stores an
 * accepted result. Changes end in reportSettingsChanged().
 */
#include "HyrReportInput2DSketchPageWidget.h"

#include <functional>
#include <map>
#include <vector>

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include <QtVela_Report.h>

#include <V2D_AreaStyle.h>

#include "HyrReportInput2D.h"
#include "HyrReportSettings.h"

namespace {

/*! Frame kinds of the sketches. */
enum {
	// These values must equal the kinds under which HyrReportInput2D::initFrames() registers its
	// frames, since they are compared with the keys of m_sketchNumbers and used as keys for the
	// stored settings.
	FK_CONSTRUCTION = 4,
	FK_INTERFACES = 5,
	FK_CONTACT = 6,
	FK_INITIAL = 7,
	FK_FIELD = 8,
	FK_OUTPUTS = 15
};

/*! A copy of 'colors' in which every entry for which 'keep' is false holds the opaque grey of
	its colour, as HyrReportBase::highlightedStyles() greys them.
*/
std::map<QString, QColor> greyedExcept(const std::map<QString, QColor> & colors,
									   const std::function<bool(const QString &)> & keep)
{
	std::map<QString, QColor> result = colors;
	for (auto & [name, color] : result) {
		if (keep(name))
			continue;
		// qGray() weights the channels as (11 r + 16 g + 5 b) / 32 and the old alpha is dropped: a
		// translucent red (255, 0, 0, 100) becomes (87, 87, 87, 255).
		const int grey = qGray(color.red(), color.green(), color.blue());
		color = QColor(grey, grey, grey, 255);
	}
	return result;
}

std::map<QString, QColor> allGrey(const std::map<QString, QColor> & colors) {
	return greyedExcept(colors, [](const QString &) { return false; });
}

/*! Takes every item out of the layout, deletes its widget and empties nested layouts. */
void emptyLayout(QLayout * layout) {
	// takeAt() hands the item over to the caller and returns null once the layout is empty, which
	// ends the loop.
	while (QLayoutItem * item = layout->takeAt(0)) {
		// For a nested layout or a spacer widget() is null and the delete does nothing.
		delete item->widget();
		if (item->layout() != nullptr)
			emptyLayout(item->layout());
		// A nested layout is itself the item, so it may be deleted only after the recursive call
		// has emptied it.
		delete item;
	}
}

/*! A group box with an empty button layout of margins 8 and spacing 4. */
QGroupBox * kindGroupBox(const QString & title, QWidget * parent, QVBoxLayout *& layout) {
	QGroupBox * box = new QGroupBox(title, parent);
	// Constructing the layout on the box installs it there; the caller gets the pointer through
	// the reference parameter to add buttons later.
	layout = new QVBoxLayout(box);
	layout->setContentsMargins(8, 8, 8, 8);
	layout->setSpacing(4);
	return box;
}

} // namespace


HyrReportInput2DSketchPageWidget::HyrReportInput2DSketchPageWidget(QWidget * parent, HyrReportInput2D * report,
																   const HYGRION::Project * project) :
	QtVela::ReportPreviewPageWidget(parent),
	m_report(report),
	m_project(project)
{
	QVBoxLayout * page = new QVBoxLayout(this);
	page->setContentsMargins(8, 8, 8, 8);
	page->setSpacing(8);

	m_constructionGroupBox = new QGroupBox(tr("Construction"), this);
	QVBoxLayout * construction = new QVBoxLayout(m_constructionGroupBox);
	QFormLayout * form = new QFormLayout;
	m_scaleSpinBox = newSketchScaleSpinBox(m_constructionGroupBox, 2.0, 1.0);
	form->addRow(tr("Scale"), m_scaleSpinBox);
	m_labelScaleSpinBox = newSketchScaleSpinBox(m_constructionGroupBox, 6.0, 4.5);
	form->addRow(tr("Label scale"), m_labelScaleSpinBox);
	construction->addLayout(form);
	m_sketchOptionsButton = new QPushButton(tr("Sketch options"), m_constructionGroupBox);
	construction->addWidget(m_sketchOptionsButton);
	page->addWidget(m_constructionGroupBox);

	m_interfacesGroupBox = kindGroupBox(tr("Interfaces"), this, m_interfacesLayout);
	m_contactGroupBox = kindGroupBox(tr("Contact conditions"), this, m_contactLayout);
	m_initialGroupBox = kindGroupBox(tr("Initial conditions"), this, m_initialLayout);
	m_sourcesGroupBox = kindGroupBox(tr("Sources"), this, m_sourcesLayout);
	m_outputsGroupBox = kindGroupBox(tr("Outputs"), this, m_outputsLayout);
	for (QGroupBox * box : { m_interfacesGroupBox, m_contactGroupBox, m_initialGroupBox, m_sourcesGroupBox,
							 m_outputsGroupBox })
		page->addWidget(box);
	page->addStretch(1);

	connect(this, &QtVela::ReportPreviewPageWidget::settingsChanged, this,
			&HyrReportInput2DSketchPageWidget::onSettingsChanged);
	connect(m_sketchOptionsButton, &QPushButton::clicked, this,
			&HyrReportInput2DSketchPageWidget::onOpenConstructionSketchDialog);
	// The spin boxes are connected after they have been set up, so their starting values are not
	// stored as user input.
	connect(m_scaleSpinBox, &QDoubleSpinBox::valueChanged, this, &HyrReportInput2DSketchPageWidget::onSketchScaleChanged);
	connect(m_labelScaleSpinBox, &QDoubleSpinBox::valueChanged, this,
			&HyrReportInput2DSketchPageWidget::onSketchLabelScaleChanged);
}


bool HyrReportInput2DSketchPageWidget::isFrameActive(int frameKind) const {
	const HyrReportSettings * settings = reportSketchSettings(m_settings);
	// Without usable settings each kind counts as inactive, and updateGroupVisibility() then hides
	// all group boxes.
	return settings != nullptr && settings->hasFrameId(frameKind);
}


QVBoxLayout * HyrReportInput2DSketchPageWidget::sketchLayout(int frameKind) const {
	switch (frameKind) {
		case FK_INTERFACES :	return m_interfacesLayout;
		case FK_CONTACT :		return m_contactLayout;
		case FK_INITIAL :		return m_initialLayout;
		case FK_FIELD :			return m_sourcesLayout;
		case FK_OUTPUTS :		return m_outputsLayout;
		// The construction sketch ends up here too: it has a fixed button and no layout for
		// dynamic ones.
		default :				return nullptr;
	}
}


void HyrReportInput2DSketchPageWidget::onSettingsChanged() {
	const HyrReportSettings * settings = reportSketchSettings(m_settings);
	if (settings == nullptr || m_report == nullptr || m_project == nullptr)
		return;
	showSketchScales(m_scaleSpinBox, m_labelScaleSpinBox, settings->sketchSettings(FK_CONSTRUCTION, 1));
	// The buttons must be rebuilt before the visibility is updated, because
	// updateGroupVisibility() counts the items in the layouts.
	updateSketchButtons();
	updateGroupVisibility();
}


void HyrReportInput2DSketchPageWidget::showEvent(QShowEvent * event) {
	QtVela::ReportPreviewPageWidget::showEvent(event);
	onSettingsChanged();
}


void HyrReportInput2DSketchPageWidget::updateSketchButtons() {
	if (m_project == nullptr || m_report == nullptr)
		return;
	// The buttons of the last refresh are deleted first; otherwise each refresh would append
	// another set.
	for (int kind : { FK_INTERFACES, FK_CONTACT, FK_INITIAL, FK_FIELD, FK_OUTPUTS })
		emptyLayout(sketchLayout(kind));
	// The keys point to the buttons just deleted, so none of them may stay in the map.
	m_sketchButtons.clear();

	// the report rebuilds its frames and with them the sketch numbers
	QtVela::ReportData1<const HYGRION::Project> data(m_project);
	m_report->setReportData(&data);
	for (const auto & [kind, numbers] : m_report->m_sketchNumbers) {
		QVBoxLayout * layout = sketchLayout(kind);
		// The report registers its frames whether or not they are active, so inactive kinds are
		// filtered here. With the numbers {4: [1], 5: [1, 2], 6: [1]} and kind 6 inactive, two
		// buttons appear, both under "Interfaces".
		if (kind == FK_CONSTRUCTION || !isFrameActive(kind) || layout == nullptr)
			continue;
		for (int number : numbers) {
			QPushButton * button = new QPushButton(tr("Sketch %1").arg(number), this);
			layout->addWidget(button);
			// The text on the button shows just the number, which repeats between kinds; the pair
			// stored here is what identifies the sketch on a click.
			m_sketchButtons.insert(button, qMakePair(kind, number));
			connect(button, &QPushButton::clicked, this, &HyrReportInput2DSketchPageWidget::onDynamicSketchButtonClicked);
		}
	}
}


void HyrReportInput2DSketchPageWidget::updateGroupVisibility() {
	// One active kind from 4 to 8 is enough to show the construction group, even if kind 4 itself
	// is off. Outputs do not count: with kind 15 alone the group stays hidden.
	bool construction = false;
	for (int kind : { FK_CONSTRUCTION, FK_INTERFACES, FK_CONTACT, FK_INITIAL, FK_FIELD })
		construction = construction || isFrameActive(kind);
	m_constructionGroupBox->setVisible(construction);
	const std::pair<int, QGroupBox *> boxes[] = { { FK_INTERFACES, m_interfacesGroupBox },
												  { FK_CONTACT, m_contactGroupBox },
												  { FK_INITIAL, m_initialGroupBox },
												  { FK_FIELD, m_sourcesGroupBox },
												  { FK_OUTPUTS, m_outputsGroupBox } };
	// An active kind without sketches has an empty layout, and its box stays hidden.
	// sketchLayout() is not null for the five kinds listed above.
	for (const auto & [kind, box] : boxes)
		box->setVisible(isFrameActive(kind) && sketchLayout(kind)->count() > 0);
}


void HyrReportInput2DSketchPageWidget::onSketchScaleChanged(double value) {
	// The last argument selects the value to store: false for the scale of the sketch, true for
	// that of its labels. The redraw is requested only if the call returns true.
	if (storeConstructionSketchScale(m_settings, value, false))
		emit reportSettingsChanged();
}


void HyrReportInput2DSketchPageWidget::onSketchLabelScaleChanged(double value) {
	if (storeConstructionSketchScale(m_settings, value, true))
		emit reportSettingsChanged();
}


void HyrReportInput2DSketchPageWidget::onOpenConstructionSketchDialog() {
	openSketchDialog(FK_CONSTRUCTION, 1);
}


void HyrReportInput2DSketchPageWidget::onDynamicSketchButtonClicked() {
	QPushButton * button = qobject_cast<QPushButton *>(sender());
	// sender() is null when the slot is called directly instead of by a signal. The look-up then
	// finds nothing, as the map holds created buttons only.
	const auto found = m_sketchButtons.constFind(button);
	if (button == nullptr || found == m_sketchButtons.constEnd())
		return;
	openSketchDialog(found.value().first, found.value().second);
}


V2D::ConstructionData2D HyrReportInput2DSketchPageWidget::createSketchData() const {
	// Both pointers are dereferenced without a test, so the caller must check them first, as
	// openSketchDialog() does.
	return reportSketchDialogData(*m_project, m_report->m_projectHelper);
}


namespace {

/*! The assignment type whose names number the sketches of the frame kind; -1 for the others. */
int assignmentTypeOfKind(int frameKind) {
	switch (frameKind) {
		case FK_INTERFACES :	return HYGRION::Assignment::ST_INTERFACE;
		case FK_CONTACT :		return HYGRION::Assignment::ST_CONTACTCOND;
		case FK_INITIAL :		return HYGRION::Assignment::ST_INITIALCOND;
		case FK_FIELD :			return HYGRION::Assignment::ST_FIELDCOND;
		// Construction and outputs have no assignment type here; output sketches stand for groups
		// and are looked up with outputGroup().
		default :				return -1;
	}
}

/*! The name of sketch 'number' of the frame kind; empty when there is none. */
QString sketchName(const HyrReportBase & report, int frameKind, int number) {
	const int type = assignmentTypeOfKind(frameKind);
	if (type < 0)
		return QString();
	const QStringList names = HyrReportBase::assignmentNames(report.m_projectHelper.m_assignments, type);
	// Sketch numbers start at 1: number 2 is names[1], while 0 or a number beyond the list gives
	// the empty name.
	return number >= 1 && number <= names.size() ? names[number - 1] : QString();
}

/*! The output group of sketch 'number' of the outputs frame; false when there is none. */
bool outputGroup(const HyrReportBase & report, const HYGRION::Project & project, int number,
				 HyrReportBase::OutputGroup & group)
{
	const std::vector<HyrReportBase::OutputGroup> groups =
		HyrReportBase::outputGroups(report.m_projectHelper.m_assignments, project.m_discretization, false);
	// Numbers start at 1 here as well: of three groups, number 3 is groups[2] and number 4 returns
	// false. On false 'group' is left as the caller passed it.
	if (number < 1 || number > static_cast<int>(groups.size()))
		return false;
	group = groups[static_cast<std::size_t>(number - 1)];
	return true;
}

} // namespace


V2D::ConstructionViewSettings HyrReportInput2DSketchPageWidget::initialSketchSettings(int frameKind, int number) const {
	const HyrReportSettings * settings = reportSketchSettings(m_settings);
	if (settings == nullptr)
		return V2D::ConstructionViewSettings();
	// Stored settings take precedence over computed ones. Below this point the sketch has none,
	// and report and project are not null.
	if (settings->hasSketchSettings(frameKind, number) || m_report == nullptr || m_project == nullptr)
		return settings->sketchSettings(frameKind, number);

	// The report's own view setup for this sketch is the starting point; the switch below adds the
	// highlighting for the kind.
	V2D::ConstructionViewSetup2D sketch = m_report->sketchDataCollection(*settings, frameKind, number);
	const HyrReportProjectHelper & analysis = m_report->m_projectHelper;
	const QString name = sketchName(*m_report, frameKind, number);
	// Without a name there is nothing to highlight, and the sketch keeps what
	// sketchDataCollection() returned.
	const bool named = !name.isEmpty();
	switch (frameKind) {
		case FK_INTERFACES :
			if (named)
				HyrReportBase::setupInterfaceSketch(sketch, analysis.m_interfaceColors, name);
			break;
		case FK_CONTACT :
			if (named)
				HyrReportBase::setupContactConditionSketch(sketch, analysis.m_contactConditionColors, name);
			break;
		case FK_INITIAL :
			if (named)
				HyrReportBase::setupInitialConditionSketch(sketch, analysis.m_initialConditionColors, name);
			break;
		case FK_FIELD :
			if (named)
				HyrReportBase::setupFieldConditionSketch(sketch, analysis.m_fieldConditionColors, name);
			break;
		case FK_OUTPUTS : {
			HyrReportBase::OutputGroup group;
			// This leaves the switch, not the method: the settings collected so far are still
			// returned.
			if (!outputGroup(*m_report, *m_project, number, group))
				break;
			// The entries count by position: the first is greyed, the next four are hidden and the
			// last is shown. The other scene options stay as collected.
			sketch.m_settings.m_sceneOptions.m_objectVisibilities = {{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Hidden,
																	   V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Shown }};
			std::map<QString, V2D::AreaStyle> & styles = sketch.m_settings.m_outputStyles;
			// Styles from the collection are dropped, so that just the outputs in m_outputColors
			// have one.
			styles.clear();
			// Outputs outside the group get a style too, but with false as the last argument. With
			// colours for A, B and C and a group holding B, three styles result and only B has
			// true.
			for (const auto & [outputName, color] : analysis.m_outputColors)
				styles[outputName] = V2D::AreaStyle(color, 120, Qt::BDiagPattern, group.names.contains(outputName));
		} break;
		default :
			break;
	}
	return sketch.m_settings;
}


void HyrReportInput2DSketchPageWidget::openSketchDialog(int frameKind, int number) {
	HyrReportSettings * settings = reportSketchSettings(m_settings);
	if (settings == nullptr || m_project == nullptr || m_report == nullptr)
		return;
	V2D::ConstructionData2D data;
	try {
		data = createSketchData();
	}
	catch (KOR::Exception & ex) {
		// a project the sketch cannot show: no dialog
		ex.writeMsgStackToError();
		return;
	}
	// The colours set below belong to the sketch data, separate from the view settings of
	// initialSketchSettings(). Kinds 4, 7 and 8 pass the data on unchanged.
	const HyrReportProjectHelper & analysis = m_report->m_projectHelper;
	const QString name = sketchName(*m_report, frameKind, number);
	switch (frameKind) {
		case FK_INTERFACES :
			// Without a name the interface colours stay as createSketchData() delivered them; the
			// contact condition colours are greyed in either case.
			if (!name.isEmpty())
				data.setInterfaceColors(HyrReportBase::highlightedStyles(analysis.m_interfaceColors, name));
			data.setContactConditionColors(allGrey(analysis.m_contactConditionColors));
			break;
		case FK_CONTACT :
			if (!name.isEmpty())
				data.setContactConditionColors(HyrReportBase::highlightedStyles(analysis.m_contactConditionColors, name));
			data.setInterfaceColors(allGrey(analysis.m_interfaceColors));
			break;
		case FK_OUTPUTS : {
			HyrReportBase::OutputGroup group;
			// Outputs of the group keep their colour and the others turn grey. The lambda refers
			// to the local 'group', which outlives the call.
			if (outputGroup(*m_report, *m_project, number, group))
				data.setOutputColors(greyedExcept(analysis.m_outputColors,
												  [&group](const QString & output) { return group.names.contains(output); }));
		} break;
		default :
			break;
	}

	V2D::ConstructionViewSettings result;
	// When the dialog is not accepted, nothing is stored and no redraw is requested.
	if (!m_runSketchDialog(data, initialSketchSettings(frameKind, number), result))
		return;
	// The result is stored before the signal, so that a receiver already finds it. It uses the
	// same key that initialSketchSettings() asks for when the dialog is opened again.
	settings->setSketchSettings(frameKind, number, result);
	emit reportSettingsChanged();
}
