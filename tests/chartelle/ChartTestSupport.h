#ifndef ChartTestSupportH
#define ChartTestSupportH

#include <QCoreApplication>
#include <QPainter>
#include <QTest>

#include <Chl_Chart.h>

namespace test {

/*! A chart that counts how often its canvas is drawn. */
class CountingChart : public CHL::Chart {
public:
	int	m_draws = 0;

	void drawCanvas(QPainter * painter) override {
		++m_draws;
		CHL::Chart::drawCanvas(painter);
	}

	/*! Shows the chart offscreen at 600 x 400 pixels and lets it settle. */
	bool showSettled() {
		resize(600, 400);
		show();
		if (!QTest::qWaitForWindowExposed(this))
			return false;
		QwtPlot::replot();
		settle();
		return true;
	}

	/*! Handles what is pending (layouts, paints) and sets the counter to 0. */
	void settle() {
		for (int i = 0; i < 3; ++i)
			QCoreApplication::processEvents();
		m_draws = 0;
	}

	/*! The draws since the last settle(), pending paints included. */
	int draws() {
		QCoreApplication::processEvents();
		return m_draws;
	}
};

} // namespace test

#endif // ChartTestSupportH
