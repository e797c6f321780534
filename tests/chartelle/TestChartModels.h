#ifndef TestChartModelsH
#define TestChartModelsH

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QVariant>

#include <tinyxml.h>

#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractChartModel.h>

/*! Test output shows texts as texts. */
inline void PrintTo(const QString & text, std::ostream * os) {
	*os << '"' << text.toStdString() << '"';
}

/*! Concrete models for the tests of the abstract model classes, and what the tests compare. */
namespace test {

/*! The chart model base with the abstract parts left empty. */
class BaseChartModel : public CHL::AbstractChartModel {
public:
	int chartType() const override { return LineChart; }
	int seriesCount() const override { return 0; }
	QVariant seriesData(int, int) const override { return QVariant(); }
	bool setSeriesData(const QVariant &, int, int) override { return false; }
	QVariant axisData(AxisPosition, int) const override { return QVariant(); }
	bool setAxisData(const QVariant &, AxisPosition, int) override { return false; }
	int markerCount() const override { return 0; }
	QVariant markerData(int, int) const override { return QVariant(); }
	bool setMarkerData(const QVariant &, int, int) override { return false; }
	/*! The open series operations. */
	int openChanges() const { return m_changes.size(); }
};

/*! The cartesian model without series. */
class CartesianChartModel : public CHL::AbstractCartesianChartModel {
public:
	int chartType() const override { return LineChart; }
	int seriesCount() const override { return 0; }
	QVariant seriesData(int, int) const override { return QVariant(); }
	bool setSeriesData(const QVariant &, int, int) override { return false; }
	using CHL::AbstractCartesianChartModel::setAxisData;
	using CHL::AbstractCartesianChartModel::setMarkerData;
};

/*! Role values compare equal, NaN included (QVariant would call two NaNs different). */
inline bool sameValue(const QVariant & a, const QVariant & b) {
	if (a.metaType() == QMetaType::fromType<double>() && b.metaType() == QMetaType::fromType<double>()
		&& std::isnan(a.toDouble()) && std::isnan(b.toDouble()))
	{
		return true;
	}
	return a == b;
}

/*! Every role value of the model that differs from 'other', as "kind index role" texts. */
inline std::vector<std::string> differentRoles(const CHL::AbstractChartModel & model,
											   const CHL::AbstractChartModel & other)
{
	std::vector<std::string> diff;
	for (int role = 0; role < CHL::AbstractChartModel::NUM_CDR; ++role)
		if (!sameValue(model.data(role), other.data(role)))
			diff.push_back("chart " + std::to_string(role));
	for (int axis = 0; axis < 3; ++axis)
		for (int role = 0; role < CHL::AbstractCartesianChartModel::NUM_ADR; ++role) {
			const auto pos = static_cast<CHL::AbstractChartModel::AxisPosition>(axis);
			if (!sameValue(model.axisData(pos, role), other.axisData(pos, role)))
				diff.push_back("axis " + std::to_string(axis) + " " + std::to_string(role));
		}
	if (model.markerCount() != other.markerCount())
		diff.push_back("marker count");
	else
		for (int i = 0; i < model.markerCount(); ++i)
			for (int role = 1; role < CHL::AbstractCartesianChartModel::NUM_MDR; ++role)
				if (!sameValue(model.markerData(i, role), other.markerData(i, role)))
					diff.push_back("marker " + std::to_string(i) + " " + std::to_string(role));
	return diff;
}

/*! A document whose root element "PlotwiseStyle" holds what the model writes. */
inline std::string writtenXML(const CHL::AbstractChartModel & model) {
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("PlotwiseStyle");
	doc.LinkEndChild(root);
	model.writeXML(root);
	return KOR::printXMLDocument(doc);
}

/*! Parses a document text (as a file holds it). */
inline void parse(TiXmlDocument & doc, const std::string & text) {
	KOR::parseXMLDocument(doc, text, "Error in line %1: %2", "[test]");
}

/*! Reads the model from a document text whose root holds the sections. */
inline void readXML(CHL::AbstractChartModel & model, const std::string & text) {
	TiXmlDocument doc;
	parse(doc, text);
	model.readXML(doc.RootElement());
}

/*! The names of the child elements, in document order. */
inline std::vector<std::string> childNames(const TiXmlElement * e) {
	std::vector<std::string> names;
	for (const TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
		names.push_back(c->ValueStr());
	return names;
}

/*! The names of the attributes, in document order. */
inline std::vector<std::string> attributeNames(const TiXmlElement * e) {
	std::vector<std::string> names;
	for (const TiXmlAttribute * a = e->FirstAttribute(); a != nullptr; a = a->Next())
		names.push_back(a->Name());
	return names;
}

/*! Every signal of a model as "name(args)", in the order of emission across all signals
	(one QSignalSpy per signal would lose that order).
*/
class SignalLog : public QObject {
public:
	explicit SignalLog(CHL::AbstractChartModel * m) {
		using M = CHL::AbstractChartModel;
		connect(m, &M::chartChanged, this, [this](int r) { add("chartChanged", {r}); });
		connect(m, &M::axisChanged, this, [this](int a, int r) { add("axisChanged", {a, r}); });
		connect(m, &M::modelAboutToBeReset, this, [this]() { add("modelAboutToBeReset", {}); });
		connect(m, &M::modelReset, this, [this]() { add("modelReset", {}); });
		connect(m, &M::modelAboutToBeChanged, this, [this]() { add("modelAboutToBeChanged", {}); });
		connect(m, &M::modelChanged, this, [this]() { add("modelChanged", {}); });
		connect(m, &M::seriesViewChanged, this, [this](int s, int e, int r) { add("seriesViewChanged", {s, e, r}); });
		connect(m, &M::seriesAboutToBeInserted, this, [this](int s, int e) { add("seriesAboutToBeInserted", {s, e}); });
		connect(m, &M::seriesInserted, this, [this](int s, int e) { add("seriesInserted", {s, e}); });
		connect(m, &M::seriesAboutToBeRemoved, this, [this](int s, int e) { add("seriesAboutToBeRemoved", {s, e}); });
		connect(m, &M::seriesRemoved, this, [this](int s, int e) { add("seriesRemoved", {s, e}); });
		connect(m, &M::seriesAboutToBeChanged, this, [this](int s, int e) { add("seriesAboutToBeChanged", {s, e}); });
		connect(m, &M::seriesChanged, this, [this](int s, int e) { add("seriesChanged", {s, e}); });
		connect(m, &M::markerDataChanged, this, [this](int s, int e, int r) { add("markerDataChanged", {s, e, r}); });
		connect(m, &M::markerInserted, this, [this](int s, int e) { add("markerInserted", {s, e}); });
		connect(m, &M::markerAboutToBeRemoved, this, [this](int s, int e) { add("markerAboutToBeRemoved", {s, e}); });
		connect(m, &M::markerChanged, this, [this](int s, int e) { add("markerChanged", {s, e}); });
	}
	std::vector<std::string> m_signals;
private:
	void add(const char * name, std::initializer_list<int> args) {
		std::string s = std::string(name) + "(";
		bool first = true;
		for (int a : args) {
			s += (first ? "" : ",") + std::to_string(a);
			first = false;
		}
		m_signals.push_back(s + ")");
	}
};

} // namespace test

#endif // TestChartModelsH
