#ifndef AssessmentTestSupportH
#define AssessmentTestSupportH

#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <RESFILE_ResFile.h>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemBase.h>

#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_ReportFrameItemLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "TestHelpers.h"

namespace test {

/*! Writes an output file of one value per time point (times in h, as the solver writes
	them); its folder is made.
*/
inline void writeSurfaceOutput(const std::string & fileName, const std::vector<double> & hours,
							   const std::vector<double> & values, const std::string & quantity,
							   const std::string & unit)
{
	QDir().mkpath(QFileInfo(QString::fromStdString(fileName)).path());
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(fileName);
	rf.m_isBinary = false;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "wall.h6p";
	rf.m_quantity = quantity;
	rf.m_quantityKeyword = quantity;
	rf.m_spaceType = RESFILE::ResFile::SPACE_MEAN;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = unit;
	rf.m_timeUnit = "h";
	rf.m_startYear = 2019;
	rf.m_nums = { 1 };
	rf.writeHeader();
	for (std::size_t i = 0; i < hours.size(); ++i)
		rf.appendData(hours[i] * 3600, &values[i]);
	rf.close();
}

/*! Writes a restart file of one block: the simulation time the run has reached. */
inline void writeRestartTime(const std::string & fileName, double seconds) {
	QDir().mkpath(QFileInfo(QString::fromStdString(fileName)).path());
	writeFile(fileName, f64(seconds) + u32(0));
}

/*! The short class names of the frame's items in order: "text", "table", "timechart",
	"linechart", "construction" or the full type name.
*/
inline std::vector<std::string> itemKinds(QtVela::ReportFrameBase & frame) {
	std::vector<std::string> kinds;
	for (std::size_t i = 0; i < frame.itemCount(); ++i) {
		const std::string name = QtVela::ReportFrameItemBase::typeName(*frame.item(i));
		if (name.find("ReportFrameItemTextFrame") != std::string::npos)
			kinds.push_back("text");
		else if (name.find("ReportFrameItemTable") != std::string::npos)
			kinds.push_back("table");
		else if (name.find("ReportFrameItemTimeLineDataChart") != std::string::npos)
			kinds.push_back("timechart");
		else if (name.find("ReportFrameItemLineDataChart") != std::string::npos)
			kinds.push_back("linechart");
		else if (name.find("ReportFrameItemConstructionView") != std::string::npos)
			kinds.push_back("construction");
		else
			kinds.push_back(name);
	}
	return kinds;
}

/*! The series of a chart's content model: "title, values, colour name, width". */
inline std::vector<std::string> chartSeries(const CHL::LineSeriesContentModel & model) {
	typedef CHL::AbstractLineSeriesModel M;
	std::vector<std::string> series;
	for (int i = 0; i < model.seriesCount(); ++i) {
		series.push_back(model.seriesData(i, M::SeriesTitle).toString().toStdString() + ", "
						 + std::to_string(model.seriesData(i, M::SeriesValueCount).toInt()) + ", "
						 + model.seriesData(i, M::SeriesColor).value<QColor>().name().toStdString() + ", "
						 + std::to_string(model.seriesData(i, M::SeriesLineWidth).toInt()));
	}
	return series;
}

/*! The content model of the frame's item 'index', which must be a chart (null otherwise). */
inline const CHL::LineSeriesContentModel * chartModel(QtVela::ReportFrameBase & frame, std::size_t index) {
	if (index >= frame.itemCount())
		return nullptr;
	if (auto * t = dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(frame.item(index)))
		return t->model();
	if (auto * l = dynamic_cast<CHL::ReportFrameItemLineDataChart *>(frame.item(index)))
		return l->model();
	return nullptr;
}

/*! The chart title of the frame's chart item 'index'; empty for another item. */
inline std::string chartTitle(QtVela::ReportFrameBase & frame, std::size_t index) {
	const CHL::LineSeriesContentModel * model = chartModel(frame, index);
	return model == nullptr ? std::string() : model->data(CHL::AbstractChartModel::TitleText).toString().toStdString();
}

} // namespace test

#endif // AssessmentTestSupportH
