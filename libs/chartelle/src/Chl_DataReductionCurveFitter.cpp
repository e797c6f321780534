#include "Chl_DataReductionCurveFitter.h"

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

namespace CHL {

DataReductionCurveFitter::DataReductionCurveFitter(double tolerance) :
	QwtWeedingCurveFitter(tolerance)
{
}


DataReductionCurveFitter::~DataReductionCurveFitter() = default;


QPolygonF DataReductionCurveFitter::fitCurve(const QPolygonF & points) const {
	// the base keeps tolerance and chunk size in the fitter; fitters are always created with
	// new, so the object itself is not const
	DataReductionCurveFitter * self = const_cast<DataReductionCurveFitter *>(this);
	self->setChunkSize(CHUNK_SIZE);

	QPolygonF reduced;
	double tolerance = 1e-5;
	for (int attempt = 0; attempt < 4; ++attempt) {
		tolerance *= 10;
		self->setTolerance(tolerance);
		reduced = QwtWeedingCurveFitter::fitCurve(points);
		if (reduced.size() <= TARGET_POINTS)
			break;
	}
	KOR::KOR_Message(KOR::FormatString("Data reduction (tol=%3): %1   -> %2\n")
						 .arg(static_cast<int>(points.size())).arg(static_cast<int>(reduced.size())).arg(tolerance),
					 KOR::MSG_PROGRESS, "[DataReductionCurveFitter::fitCurve]", 2);
	return reduced;
}

} // namespace CHL
