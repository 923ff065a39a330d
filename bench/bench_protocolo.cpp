// The shipment's sending protocol (the billing screen's protocol and its reprint) printed to PDF
// through the program's printer (no printer installed: the document becomes a PDF), against a
// bare QPdfWriter drawing the same runs at the same places with the same fonts and page breaks:
// the runs the program drew, recorded once. Each program round ends as a user action ends (the
// event loop runs), so what the printer keeps for one action is asked for again. Goal: at most
// 1.5. "--once program" (or "--once floor") draws that side once and times nothing, for a
// profiler (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*umaVez*').

#include "comum.h"
#include "gravador.h"

#include "billing/folhas_rmx.h"
#include "core/sessao.h"

#include "platform/impressao.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace plataforma;

namespace {

constexpr int UNIDADES = 120;    // two pages of units and the closing block's page
constexpr int RESOLUCAO = 1200;  // the printer's high resolution, in dots per inch

__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

billing::FolhaEnvioRmx protocolo()
{
    billing::FolhaEnvioRmx f;
    f.RMX = QStringLiteral("16010");
    f.DESTINATARIO = QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA");
    f.QTD_IPRNF = QString::number(UNIDADES);
    f.NR_NFE = QStringLiteral("16001");
    f.DT_NFE = QStringLiteral("02/12/2026");
    f.TIPO_RMX = QStringLiteral("FATURAMENTO");
    f.NR_FISCAL = QStringLiteral("91620");
    f.ORDEMCOMPRA = QStringLiteral("OC-DEMO-16");
    f.TFC = QStringLiteral("FOC");
    f.StDev = QStringLiteral("1");
    f.FC_DT_HR_EM_RMX = QStringLiteral("USUARIO DEMO - 12/12/2026 - 10:30:00");
    for (int i = 0; i < UNIDADES; ++i) {
        QStringList l;
        for (int c = 0; c < 37; ++c) l << QString();
        l[1] = QStringLiteral("16001");
        l[3] = QStringLiteral("NOTEBOOK X");
        l[4] = QStringLiteral("PN-NB100");
        l[7] = QString::number(91631 + i);
        l[8] = QStringLiteral("SN-NB-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        l[9] = QStringLiteral("P0%1").arg(91631 + i);
        l[13] = QStringLiteral("OK");
        f.linhas.push_back({l});
    }
    return f;
}

using bench::Gravador;
using bench::Pagina;
using bench::familia;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::pedida(QStringLiteral("shipment protocol to PDF / bare QPdfWriter"))) return 0;
    QTemporaryDir pasta;
    if (!bench::impressaoEmPdf(pasta.path(), QStringLiteral("shipment protocol to PDF"))) return 0;
    core::Sessao sessao;
    sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
    core::DEFINIR_SESSAO(sessao);
    const billing::FolhaEnvioRmx folha = protocolo();

    // the runs the program draws, for the floor to draw them again
    Gravador gravador;
    impressao::definirProvedor(&gravador);
    billing::RELATORIO_REL_RMX_ENVIO_SERV(folha);
    impressao::definirProvedor(nullptr);
    const std::vector<Pagina> paginas = gravador.paginas;
    std::size_t trechos = 0;
    for (const Pagina& p : paginas) trechos += p.trechos.size();
    if (paginas.size() < 3 || trechos < 500) {
        std::fprintf(stderr, "the protocol drew %zu pages and %zu runs: not the sheet this benchmark measures\n",
                     paginas.size(), trechos);
        return 2;
    }

    const auto programa = [&] {
        billing::RELATORIO_REL_RMX_ENVIO_SERV(folha);
        // the user's action ends: the program waits for the user again
        QCoreApplication::processEvents();
    };
    const QString caminhoPiso = pasta.filePath(QStringLiteral("piso.pdf"));
    const auto piso = [&] {
        QPdfWriter pdf(caminhoPiso);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(RESOLUCAO);
        QPainter pintor(&pdf);
        const double k = RESOLUCAO / 1440.0;  // pixels per twip
        for (std::size_t i = 0; i < paginas.size(); ++i) {
            if (i > 0) pdf.newPage();
            for (const impressao::Trecho& t : paginas[i].trechos) {
                QFont fonte(familia(t.fonte.nome));
                fonte.setPointSizeF(t.fonte.tamanho);
                fonte.setBold(t.fonte.negrito);
                pintor.setFont(fonte);
                pintor.drawText(QPointF(t.x * k, t.base * k), t.texto);
            }
        }
        pintor.end();
        bench::deixarDeLado(caminhoPiso);
        QCoreApplication::processEvents();
    };
    const QStringList argumentos = QCoreApplication::arguments();
    if (const qsizetype i = argumentos.indexOf(QStringLiteral("--once")); i >= 0 && i + 1 < argumentos.size()) {
        umaVez(argumentos[i + 1] == QLatin1String("floor") ? std::function<void()>(piso)
                                                           : std::function<void()>(programa));
        return 0;
    }
    const bench::Medida m = bench::medir(programa, piso, 15);
    const bool ok = bench::relatar(QStringLiteral("shipment protocol (%1 units, %2 pages) to PDF / bare QPdfWriter")
                                       .arg(UNIDADES)
                                       .arg(paginas.size()),
                                   m, 1.5);
    return ok ? 0 : 1;
}
