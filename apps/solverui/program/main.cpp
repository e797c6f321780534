// HygrionSolverUI: the solver of HygrionSolver in a worker thread behind a monitoring window
// (messages, step sizes and failures, solver statistics, live profiles of 1D constructions).

#include <QApplication>

#include "SolverUIMain.h"

int main(int argc, char * argv[]) {
	QApplication app(argc, argv);
	return solverUIMain(argc, argv);
}
