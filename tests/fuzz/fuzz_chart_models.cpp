// Fuzz target of the chart model readers (the sections of a chart style file): the bytes are
// an XML document whose root holds the sections. Each kind of chart model reads it (a line
// model without values, a line and a bar model holding data, a colour-grid and a vector-field
// model) and fails only with its reading message. What a model writes afterwards reads back
// without error, and from then on a written style comes back unchanged.

#include <memory>
#include <string>

#include <QApplication>
#include <QString>
#include <QStringList>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include <Chl_AbstractVectorFieldSeriesModel.h>
#include <Chl_BarSeriesContentModel.h>
#include <Chl_ColorGridSeriesDummyModel.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_LineSeriesDummyModel.h>

#include "FuzzSupport.h"

namespace {

/*! The application object fonts and palettes need, on the offscreen platform, without messages. */
void ensureApplication() {
	if (QApplication::instance() != nullptr)
		return;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
	static int argc = 1;
	static char name[] = "fuzz_chart_models";
	static char * argv[] = { name, nullptr };
	static QApplication * app = new QApplication(argc, argv);
	(void)app;
}

/*! A vector field model with one sample. */
class VectorFieldModel : public CHL::AbstractVectorFieldSeriesModel {
public:
	int seriesCount() const override { return 1; }
	QVariant seriesData(int seriesIndex, int role) const override {
		switch (role) {
			case VectorFieldCount :		return 1u;
			case VectorFieldXValues :
			case VectorFieldYValues :
			case VectorFieldVxValues :
			case VectorFieldVyValues :	return QVariant::fromValue(const_cast<void *>(static_cast<const void *>(&m_value)));
			default :					return AbstractVectorFieldSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateGlobalMinMax() override {}
private:
	double m_value = 1;
};

KOR::UnitVector vec(double value, const char * unit) {
	KOR::UnitVector v;
	v.m_data = { value, value + 1 };
	v.m_unit = KOR::Unit(unit);
	return v;
}

/*! A model of kind M, holding data where it can. */
template <typename M>
std::unique_ptr<M> newModel() {
	return std::unique_ptr<M>(new M);
}

template <>
std::unique_ptr<CHL::LineSeriesContentModel> newModel() {
	std::unique_ptr<CHL::LineSeriesContentModel> m(new CHL::LineSeriesContentModel);
	m->addDataSet(vec(1, "h"), vec(20, "C"), "inside");
	m->addDataSet(vec(1, "h"), vec(50, "%"), "humidity");
	return m;
}

template <>
std::unique_ptr<CHL::BarSeriesContentModel> newModel() {
	std::unique_ptr<CHL::BarSeriesContentModel> m(new CHL::BarSeriesContentModel);
	m->setValues(QStringList{ "A", "B" }, { vec(1, "W"), vec(2, "W") }, "P");
	return m;
}

std::string written(const CHL::AbstractChartModel & model) {
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("PlotwiseStyle");
	doc.LinkEndChild(root);
	model.writeXML(root);
	return KOR::printXMLDocument(doc);
}

/*! A new model of kind M that has read 'text', which it wrote itself: that never fails. */
template <typename M>
std::unique_ptr<M> readBack(const std::string & text) {
	TiXmlDocument doc;
	KOR::parseXMLDocument(doc, text, "Error in line %1: %2", "[fuzz_chart_models]");
	std::unique_ptr<M> m = newModel<M>();
	m->readXML(doc.RootElement());
	return m;
}

template <typename M>
void readStyle(const TiXmlElement * root) {
	std::unique_ptr<M> m = newModel<M>();
	try {
		m->readXML(root);
	}
	catch (KOR::Exception &) {
		// what was read before the failure stays, and is written as any other setting
	}
	const std::string once = written(*readBack<M>(written(*m)));
	fuzz::check(written(*readBack<M>(once)) == once);
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	ensureApplication();
	fuzz::quietMessages();
	TiXmlDocument doc;
	try {
		KOR::parseXMLDocument(doc, fuzz::text(data, size), "Error in line %1: %2", "[fuzz_chart_models]");
	}
	catch (KOR::Exception &) {
		return 0;
	}
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr)
		return 0;
	readStyle<CHL::LineSeriesDummyModel>(root);
	readStyle<CHL::LineSeriesContentModel>(root);
	readStyle<CHL::BarSeriesContentModel>(root);
	readStyle<CHL::ColorGridSeriesDummyModel>(root);
	readStyle<VectorFieldModel>(root);
	return 0;
}
