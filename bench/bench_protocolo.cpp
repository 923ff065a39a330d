// The shipment's sending protocol printed as a workstation without a printer prints it: the sheet
// drawn to a PDF and handed to the desktop's opener, here an opener that goes on running as a
// viewer does (it opens the document and stays). Against its floor: the same texts drawn at the
// same places in the same fonts on a bare QPdfWriter, and the same opener started and left to
// run. Goal: at most 2. "--once program" (or "--once floor") draws that side once and times
// nothing, for a profiler (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*umaVez*').

#include "comum.h"

#include "billing/folhas_rmx.h"
#include "core/sessao.h"

#include "platform/fontes.h"
#include "platform/impressao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace plataforma;

namespace {

// One run of one side, under its own name so a profiler can count it alone.
__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

// The protocol of a shipment of four units, as the demo's customer ships them.
billing::FolhaEnvioRmx folha()
{
    billing::FolhaEnvioRmx f;
    f.RMX = QStringLiteral("16012");
    f.DESTINATARIO = QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA");
    f.QTD_IPRNF = QStringLiteral("4");
    f.NR_NFE = QStringLiteral("16001");
    f.DT_NFE = QStringLiteral("02/12/2026");
    f.TIPO_RMX = QStringLiteral("CLIENTE");
    f.NR_FISCAL = QStringLiteral("91622");
    f.NR_FAT = QStringLiteral("91623");
    f.ORDEMCOMPRA = QStringLiteral("OC-DEMO-16");
    f.TFC = QStringLiteral("FOC");
    f.StDev = QStringLiteral("1");
    f.FC_DT_HR_EM_RMX = QStringLiteral("USUARIO DEMO-28/12/2026-10:30:00");
    for (int u = 1; u <= 4; ++u) {
        QStringList l;
        for (int c = 0; c < 37; ++c) l << QString();
        l[0] = QString::number(u);
        l[1] = QStringLiteral("16001");
        l[3] = QStringLiteral("NOTEBOOK X");
        l[4] = QStringLiteral("PN-NB100");
        l[7] = QString::number(91610 + u);
        l[8] = QStringLiteral("SN-NB-000") + QString::number(u);
        l[9] = QStringLiteral("P09161") + QString::number(u);
        l[13] = QStringLiteral("OK");
        f.linhas.push_back(l);
    }
    return f;
}

// The system's printers of a workstation without one, keeping each run of text as the device
// draws it (for the floor to draw the same texts) and each page break.
class Gravacao : public impressao::ImpressorasDoSistema {
public:
    struct Passo {
        bool novaPagina = false;
        impressao::Trecho trecho;
    };
    std::vector<Passo> passos;
    bool gravar = false;
    QStringList instaladas() const override { return {}; }
    QString padrao() const override { return {}; }
    std::unique_ptr<impressao::Dispositivo> abrir(const QString& impressora, const impressao::Formato& f) override
    {
        auto d = ImpressorasDoSistema::abrir(impressora, f);
        if (!gravar) return d;
        return std::make_unique<Medidor>(std::move(d), *this);
    }

private:
    class Medidor : public impressao::Dispositivo {
    public:
        Medidor(std::unique_ptr<impressao::Dispositivo> d, Gravacao& g) : d_(std::move(d)), g_(g) {}
        void definirFormato(const impressao::Formato& f) override { d_->definirFormato(f); }
        double largura() const override { return d_->largura(); }
        double altura() const override { return d_->altura(); }
        double larguraTexto(const impressao::Fonte& f, const QString& t) const override
        {
            return d_->larguraTexto(f, t);
        }
        double larguraTrecho(const impressao::Fonte& f, const QString& t) override { return d_->larguraTrecho(f, t); }
        double larguraMedia(const impressao::Fonte& f) const override { return d_->larguraMedia(f); }
        double alturaLinha(const impressao::Fonte& f) const override { return d_->alturaLinha(f); }
        double ascendente(const impressao::Fonte& f) const override { return d_->ascendente(f); }
        void escrever(const impressao::Trecho& t) override
        {
            g_.passos.push_back({false, t});
            d_->escrever(t);
        }
        void novaPagina() override
        {
            g_.passos.push_back({true, {}});
            d_->novaPagina();
        }
        void encerrar() override { d_->encerrar(); }

    private:
        std::unique_ptr<impressao::Dispositivo> d_;
        Gravacao& g_;
    };
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    // the desktop's opener: one that stays running, as a viewer it execs does
    const QString abridor = pasta.filePath(QStringLiteral("xdg-open"));
    {
        QFile f(abridor);
        if (!f.open(QIODevice::WriteOnly)) return 2;
        f.write("#!/bin/sh\nrm -f \"$1\"\nexec sleep 5\n");
    }
    QFile::setPermissions(abridor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", (pasta.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toLocal8Bit());
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")) != abridor) return 2;

    // the session the sheet's header names the company of
    core::Sessao sessao;
    sessao.CUS = QStringLiteral("1");
    sessao.USUARIO = QStringLiteral("USUARIO DEMO");
    sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
    core::DEFINIR_SESSAO(sessao);
    Gravacao sistema;
    impressao::definirProvedor(&sistema);
    if (!impressao::impressorasInstaladas().isEmpty()) return 2;
    const billing::FolhaEnvioRmx f = folha();
    const auto programa = [&f] { billing::RELATORIO_REL_RMX_ENVIO_SERV(f); };
    // what the program drew, once
    sistema.gravar = true;
    programa();
    sistema.gravar = false;
    const std::vector<Gravacao::Passo> passos = sistema.passos;

    const QString caminhoPiso = pasta.filePath(QStringLiteral("piso.pdf"));
    const auto piso = [&] {
        {
            QPdfWriter pdf(caminhoPiso);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setResolution(1440);  // twips
            QPainter pintor(&pdf);
            impressao::Fonte atual;
            for (const Gravacao::Passo& p : passos) {
                if (p.novaPagina) {
                    pdf.newPage();
                    continue;
                }
                if (!(p.trecho.fonte == atual)) {
                    atual = p.trecho.fonte;
                    QFont fonte(fontes::familiaReal(atual.nome));
                    fonte.setPointSizeF(atual.tamanho);
                    fonte.setBold(atual.negrito);
                    pintor.setFont(fonte);
                }
                pintor.drawText(QPointF(p.trecho.x, p.trecho.base), p.trecho.texto);
            }
        }
        QProcess::startDetached(abridor, {caminhoPiso});
    };

    if (argc == 3 && QString::fromLatin1(argv[1]) == QLatin1String("--once")) {
        umaVez(QString::fromLatin1(argv[2]) == QLatin1String("floor") ? std::function<void()>(piso)
                                                                       : std::function<void()>(programa));
        return 0;
    }
    const bench::Medida m = bench::medir(programa, piso);
    const bool dentro = bench::relatar(QStringLiteral("shipment protocol to PDF, handed to a viewer that stays open"), m, 2.0);
    QThread::msleep(300);  // the last openers have read their script before its folder goes
    return dentro ? 0 : 1;
}
