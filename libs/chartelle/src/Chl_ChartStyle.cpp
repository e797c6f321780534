// Style files of the chart: the formatting of a chart's model written to a file, and carried
// group by group onto the model of another chart.

#include "Chl_Chart.h"

#include <algorithm>
#include <memory>
#include <set>

#include <QMessageBox>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Unit.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_AbstractColorGridSeriesModel.h"
#include "Chl_AbstractLineSeriesModel.h"
#include "Chl_ChartFormatSelectionDialog.h"
#include "Chl_ColorGridSeriesDummyModel.h"
#include "Chl_LineSeriesDummyModel.h"

namespace CHL {

namespace {

using M = AbstractChartModel;
using ACM = AbstractCartesianChartModel;
using LSM = AbstractLineSeriesModel;
using CGM = AbstractColorGridSeriesModel;
using D = ChartFormatSelectionDialog;

/*! The namespace of the chart library's files. */
const char * const STYLE_NAMESPACE = "http://www.hygrion.org/ns/chartelle";

const int GENERAL_ROLES[] = {M::TitleFont, M::AxisY2TitleInverted, M::AxisScalesInside};
// Each role here is copied per series, the colour-map roles below for series 0 only.
const int LINE_FORMAT_ROLES[] = {LSM::SeriesPen, LSM::SeriesLineStyle, LSM::SeriesMarkerStyle, LSM::SeriesInverted,
								 LSM::SeriesInLegend, LSM::SeriesMarkerSize, LSM::SeriesMarkerColor,
								 LSM::SeriesMarkerFilled, LSM::SeriesBrush};
const int COLOR_MAP_ROLES[] = {CGM::ColorGridColorMap, CGM::ColorGridAutoScale, CGM::ColorGridMinimumZ,
							   CGM::ColorGridMaximumZ, CGM::ColorGridInterpolation, CGM::ColorGridDisplayMode,
							   CGM::ColorGridColorBarVisible, CGM::ColorGridContourIntervalColor,
							   CGM::ColorGridContourInterval, CGM::ColorGridContourPen,
							   CGM::ColorGridContourLabelPlacement};

/*! The base unit of the unit with the stored id. */
unsigned int baseUnit(const QVariant & unitId) {
	// Units are compared by base id, so two different units of the same base count as matching.
	return KOR::Unit(unitId.toUInt()).base_id();
}

/*! The axis roles a style carries onto the axis at 'position' of 'target', in ascending order. */
std::set<int> transferredAxisRoles(const M & style, const M & target, M::AxisPosition position) {
	// The loop takes in every role from AxisMaximum up to NUM_ADR, so a role added to the
	// enumeration in that range is carried without a change here; AxisEnabled is named separately.
	// The exceptions are then erased.
	std::set<int> roles{ACM::AxisEnabled};
	for (int role = ACM::AxisMaximum; role < ACM::NUM_ADR; ++role)
		roles.insert(role);
	const bool sameUnit = baseUnit(style.axisData(position, ACM::AxisUnitId))
		== baseUnit(target.axisData(position, ACM::AxisUnitId));
	// With different base units the target keeps its own unit, since the style's would not fit its
	// data.
	if (!sameUnit)
		roles.erase(ACM::AxisUnitId);
	// The style's own unit decides here, not the target's: a style whose x axis has no time unit
	// leaves the target's date-time setting alone.
	if (position == M::AxisX) {
		// only time units on x are shown as dates
		if (baseUnit(style.axisData(position, ACM::AxisUnitId)) != KOR::Unit("s").base_id())
			roles.erase(ACM::AxisDateTimeEnabled);
		return roles;
	}
	roles.erase(ACM::AxisDateTimeEnabled);
	if (position == M::AxisYRight) {
		// Bounds given in another base unit mean nothing on this axis, so the target keeps its
		// own. This is done for the right y axis only; x and left y take over the bounds in any
		// case.
		if (!sameUnit) {
			roles.erase(ACM::AxisMaximum);
			roles.erase(ACM::AxisMinimum);
		}
		// Only a colour-grid target takes these two roles on its right y axis.
		if (dynamic_cast<const CGM *>(&target) == nullptr) {
			roles.erase(ACM::AxisLogarithmic);
			roles.erase(ACM::AxisGridPenColor);
		}
	}
	return roles;
}

} // namespace


bool Chart::saveChartStyle(const QString & fileName) const {
	// A null model fails both casts, so it ends in false like a model of any other kind, and no
	// file is written. The line test comes first and would win for a model that is both.
	const char * chartType = nullptr;
	if (dynamic_cast<const LSM *>(m_model) != nullptr)
		chartType = "2D";
	else if (dynamic_cast<const CGM *>(m_model) != nullptr)
		chartType = "3D";
	else
		return false;

	TiXmlDocument doc;
	// LinkEndChild() hands each node to its parent, so the document on the stack frees the whole
	// tree, and none of these nodes may be deleted here.
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("PlotwiseStyle");
	root->SetAttribute("xmlns", STYLE_NAMESPACE);
	root->SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
	root->SetAttribute("xmlns:KOR", std::string(STYLE_NAMESPACE) + "/KOR");
	root->SetAttribute("xsi:schemaLocation", std::string(STYLE_NAMESPACE) + " Plotwise.xsd");
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	TiXmlElement * model = new TiXmlElement("ChartModel");
	model->SetAttribute("chartType", chartType);
	root->LinkEndChild(model);
	m_model->writeXML(model);
	return KOR::SaveFile(doc, fileName.toStdString());
}


// Returns null when the root or the ChartModel element is absent, which the caller treats as
// nothing to apply; a different root name or an absent chartType throws instead.
std::unique_ptr<AbstractChartModel> Chart::readChartStyle(const QString & fileName, const char * functionId) {
	const std::string path = fileName.toStdString();
	TiXmlDocument doc;
	KOR::loadXMLDocument(doc, path,
		[&path](unsigned int line, const std::string & description) {
			return (KOR::FormatString("Error in line %1 of chart style file '%2':\n%3")
					.arg(line).arg(path).arg(description)).str();
		}, functionId);
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr)
		return nullptr;
	if (root->ValueStr() != "PlotwiseStyle")
		throw KOR::Exception("Expected PlotwiseStyle as root node in XML file.", functionId);
	const TiXmlElement * modelElement = root->FirstChildElement("ChartModel");
	if (modelElement == nullptr)
		return nullptr;
	const char * chartType = modelElement->Attribute("chartType");
	if (chartType == nullptr)
		throw KOR::Exception("Expected 'chartType' attribute in ChartModel tag.", functionId);
	std::unique_ptr<AbstractChartModel> style;
	// The dummy models only hold the formatting read from the file, so that it can be queried by
	// role like a real model. Every type other than "2D" is read as a colour grid.
	if (std::string(chartType) == "2D")
		style.reset(new LineSeriesDummyModel);
	else
		style.reset(new ColorGridSeriesDummyModel);
	style->readXML(modelElement);
	return style;
}


// Reads the file into a temporary model, asks which groups to take, then copies those role by role
// into the chart's model. Nothing in the model changes before the dialog is accepted.
void Chart::applyChartStyle(const QString & fileName) {
	const char * const FUNC_ID = "[Chart::applyChartStyle]";
	if (m_model == nullptr)
		return;
	// Tells the handler whether prohibitUpdate() still awaits its counterpart; an exception from
	// reading the file comes before it, and then nothing may be resumed.
	bool suspended = false;
	try {
		const std::unique_ptr<AbstractChartModel> style = readChartStyle(fileName, FUNC_ID);
		if (style == nullptr)
			return;
		const bool lineStyle = dynamic_cast<LSM *>(style.get()) != nullptr;

		// Created on first use and kept as a child of the chart, so the general, legend and axis
		// boxes keep the user's last choice; the line-format and colour-map boxes are set anew for
		// each style.
		if (m_formatSelectionDialog == nullptr)
			m_formatSelectionDialog = new ChartFormatSelectionDialog(this);
		m_formatSelectionDialog->setLineFormatOptionEnabled(lineStyle);
		if (m_formatSelectionDialog->exec() != QDialog::Accepted)
			return;
		const QSet<D::SettingsToTransfer> options = m_formatSelectionDialog->selectedOptions();

		prohibitUpdate();
		suspended = true;
		if (options.contains(D::GeneralOptions))
			for (int role : GENERAL_ROLES)
				m_model->setData(style->data(role), role);
		// Relies on the legend roles being consecutive: every role from LegendVisible to
		// LegendFont is copied.
		if (options.contains(D::LegendOptions))
			for (int role = M::LegendVisible; role <= M::LegendFont; ++role)
				m_model->setData(style->data(role), role);
		const std::pair<D::SettingsToTransfer, M::AxisPosition> axes[] = {
			{D::AxisXOptions, M::AxisX}, {D::AxisYLeftOptions, M::AxisYLeft}, {D::AxisYRightOptions, M::AxisYRight}};
		for (const auto & axis : axes) {
			if (!options.contains(axis.first))
				continue;
			for (int role : transferredAxisRoles(*style, *m_model, axis.second))
				m_model->setAxisData(style->axisData(axis.second, role), axis.second, role);
		}
		// The dialog offers the group by the kind of style alone, so the chart's model has to be
		// tested too: a line style applied to a colour-grid chart transfers no line formats.
		if (options.contains(D::LineFormatOptions) && dynamic_cast<LSM *>(style.get()) != nullptr
			&& dynamic_cast<LSM *>(m_model) != nullptr)
		{
			// Series are paired by index: with 3 series in the style and 5 in the chart, the first
			// 3 are formatted and the last 2 keep their look.
			const int n = std::min(style->seriesCount(), m_model->seriesCount());
			for (int i = 0; i < n; ++i)
				for (int role : LINE_FORMAT_ROLES)
					m_model->setSeriesData(style->seriesData(i, role), i, role);
		}
		if (options.contains(D::ColorMapOptions) && dynamic_cast<CGM *>(style.get()) != nullptr
			&& dynamic_cast<CGM *>(m_model) != nullptr)
		{
			for (int role : COLOR_MAP_ROLES)
				m_model->setSeriesData(style->seriesData(0, role), 0, role);
		}
		// Cleared before allowUpdate(), so that an exception from there or from replot() does not
		// make the handler resume updates a second time.
		suspended = false;
		allowUpdate();
		replot();
	}
	catch (KOR::Exception & ex) {
		// updates suspended here are resumed, so that the chart keeps drawing
		if (suspended)
			allowUpdateAndReplot();
		ex.writeMsgStackToError();
		QMessageBox::critical(this, QString(), tr("Error applying chart style from file"));
	}
}

} // namespace CHL
