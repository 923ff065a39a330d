// What a user meets on a display is drawn there: the roads' screens, their boxes (the bench's and
// the supervisor desk's questions and refusals, the shipment's boxes, a reversal's question) and
// their dropped lists, read through the X server window by window beside a plain Qt program, on
// displays with and without a window manager, of millions and of thousands of colours.

#include "support/tela_virtual.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// the roads walked: from the receipt to the return invoice over the bench and the supervisor
// desk; a send reversed; a shipment refused and sent again; out to the supplier and back
constexpr const char* ESTRADAS =
    "EstradaBancada.OneUnitFromItsReceiptToItsReturnInvoicePreNote:"
    "EstradaEstornoEnvio.ASendReversedWaitsToBeSentAgainAndGoesOnToTheBench:"
    "EstradaRecusa.ARefusedShipmentIsTakenBackAndSentAgain:"
    "EstradaExterna.AUnitGoesOutToTheSupplierAndComesBackToTheCustomer:"
    "EstradaMesa.AFinishThatGivesNoNextStatusIsRefusedAndWritesNothing";

TEST(JanelasDesenhadas, EveryScreenBoxAndListOfTheRoadsIsDrawnOnEachDisplay)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "run from the test's own displays";
    verificarJanelasDesenhadas(ESTRADAS, PRAZO_DESENHO);
}

}  // namespace
