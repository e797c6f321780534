/*
 * Turns the analysed layers and end interfaces of a one-dimensional project into the setup of a
 * cross-section drawing. The setters only change the stored setup; addConstructionView() completes
 * it with resolution, layers and captions and passes it to a new item in the caller's frame. The
 * same call stores the two interface names, so their getters return empty strings before it.
 * Layers and captions come from static methods that use nothing but their arguments and can be
 * called without a helper.
 */
#include "HyrReportFrameConstructionView1DHelper.h"

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemConstructionView.h>

#include "HyrMaterialNames.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"

namespace {

/*! The side caption of an interface; an empty text leaves the caption as it is. */
QString sideCaption(const HYGRION::Interface & iface) {
	switch (iface.m_type) {
		case HYGRION::Interface::IT_ENGINEERING_INDOOR :
			return HyrReportFrameConstructionView1DHelper::tr("inside");
		case HYGRION::Interface::IT_ENGINEERING_OUTDOOR :
			return HyrReportFrameConstructionView1DHelper::tr("outside");
		case HYGRION::Interface::IT_DETAILED :
			if (iface.m_otherSideType == HYGRION::Interface::OS_INDOOR)
				return HyrReportFrameConstructionView1DHelper::tr("inside");
			if (iface.m_otherSideType == HYGRION::Interface::OS_OUTDOOR)
				return HyrReportFrameConstructionView1DHelper::tr("outside");
			// Reached for a detailed interface towards ground or without a known other side.
			return HyrReportFrameConstructionView1DHelper::tr("detailed");
		case HYGRION::Interface::IT_EXTERNAL :
			return HyrReportFrameConstructionView1DHelper::tr("external");
		default :
			// ground contact keeps the geometric caption
			return QString();
	}
}

} // namespace


HyrReportFrameConstructionView1DHelper::HyrReportFrameConstructionView1DHelper(QtVela::Report * report,
																			   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document)
{
	m_setup.m_visibleItems = 7;
	m_setup.m_height = -1;
	// Only a starting value; addConstructionView() replaces it with the resolution of the report.
	m_setup.m_resolution = 30;
	m_setup.m_background = Qt::white;
}


// Like the other setters, to be called before addConstructionView(), which hands the setup to the
// item.
void HyrReportFrameConstructionView1DHelper::setLineMarkers(const QList<QtVela::ConstructionGraphicsSceneBase::LineMarker> & markers) {
	m_setup.m_lineMarkers = markers;
}


void HyrReportFrameConstructionView1DHelper::setAreaMarker(const QtVela::ConstructionGraphicsSceneBase::AreaMarker & marker) {
	m_setup.m_areaMarker = marker;
}


void HyrReportFrameConstructionView1DHelper::setVisibleItems(int visibleItems) {
	m_setup.m_visibleItems = visibleItems;
}


void HyrReportFrameConstructionView1DHelper::addConstructionView(QtVela::ReportFrameBase * frame, QPaintDevice * device,
																 bool itemFlag, double width)
{
	reportSettings(m_report);
	m_setup.m_resolution = m_report->pixelsPerMM();
	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	const HYGRION::Project & project = reportProject(m_report);
	const HyrReportProjectHelper::projectType_t projectType = analysis.m_constructionType;
	// Orientation and side words below distinguish only along x and "otherwise", so another
	// project type would be drawn as if it ran along y.
	QTVELA_ASSERT(projectType == HyrReportProjectHelper::PT_1DX || projectType == HyrReportProjectHelper::PT_1DY);
	QTVELA_ASSERT(!analysis.coordinates1D().m_data.empty());

	// Kept as copies for callers that list the interfaces after drawing, as the construction frame
	// does with its interfaces table.
	m_leftInterfaceName = analysis.m_leftInterface;
	m_rightInterfaceName = analysis.m_rightInterface;

	m_setup.m_layers = constructionLayers(analysis, project);
	const bool alongX = projectType == HyrReportProjectHelper::PT_1DX;
	// Writes straight into the setup, replacing captions of an earlier call.
	sideCaptions(analysis, project, m_setup.m_firstCaption, m_setup.m_secondCaption);

	const int d1 = m_report->textProperties().m_h1Descent;
	frame->addItem(new QtVela::ReportFrameItemConstructionView(m_setup, device, width, alongX, d1, 0, itemFlag));
}


// Joins layers and material references by display name, with one result per layer in the same
// order, so a material used in two layers appears twice.
QList<QtVela::ConstructionLayer> HyrReportFrameConstructionView1DHelper::constructionLayers(
	const HyrReportProjectHelper & analysis, const HYGRION::Project & project)
{
	QList<QtVela::ConstructionLayer> layers;
	const std::vector<HYGRION::MaterialReference> & references = project.m_materials.m_materialReferences;
	// the names in the program's language, as the material lists show them
	HyrMaterialNames names;
	for (const HyrReportProjectHelper::Layer & layer : analysis.m_layers) {
		QtVela::ConstructionLayer l;
		l.m_name = QString::fromStdString(layer.m_materialName);
		l.m_width = layer.m_thickness;
		// White and position 0 remain when no reference matches. Position 0 is also that of the
		// first reference, so it does not tell whether a match was found.
		l.m_color = Qt::white;
		l.m_id = 0;
		for (std::size_t i = 0; i < references.size(); ++i) {
			if (references[i].m_displayName == layer.m_materialName) {
				l.m_name = names.shownName(references[i]);
				// The index in the reference list: a match with the third reference gives 2.
				l.m_id = static_cast<int>(i);
				// opaque: QColor(QRgb) ignores the alpha
				l.m_color = QColor(QRgb(references[i].m_color.toQRgb()));
				// The first of several references with the same display name decides name, colour
				// and position.
				break;
			}
		}
		layers.append(l);
	}
	return layers;
}


// Sets the geometric words first and then overwrites them where an interface has a caption of its
// own. Along x, with an outdoor interface on the left and ground contact on the right, the result
// is "outside" and "right".
void HyrReportFrameConstructionView1DHelper::sideCaptions(const HyrReportProjectHelper & analysis,
														  const HYGRION::Project & project, QString & first,
														  QString & second)
{
	const bool alongX = analysis.m_constructionType == HyrReportProjectHelper::PT_1DX;
	first = alongX ? tr("left") : tr("bottom");
	second = alongX ? tr("right") : tr("top");
	for (const HYGRION::Interface & iface : project.m_conditions.m_interfaceList) {
		// A nameless interface would match an end whose interface name is empty.
		if (iface.m_name.empty())
			continue;
		QString * caption = nullptr;
		if (iface.m_name == analysis.m_leftInterface)
			caption = &first;
		else if (iface.m_name == analysis.m_rightInterface)
			caption = &second;
		if (caption == nullptr)
			continue;
		const QString text = sideCaption(iface);
		// Ground contact returns an empty text; assigning it would erase the geometric word.
		if (!text.isEmpty())
			*caption = text;
	}
}
