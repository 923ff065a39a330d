#include "KORVANTE_FRMGERENCIADOR.h"

#include "platform/globais.h"

#include <tuple>

using namespace plataforma::ui;

namespace service {

KORVANTE_FRMGERENCIADOR::KORVANTE_FRMGERENCIADOR() : Form(QStringLiteral("KORVANTE_FRMGERENCIADOR"))
{
    setWindowTitle("GERENCIADOR");
    setFixedSize(px(12000), px(9000));
    MNU_CMESERVICO = menu(QStringLiteral("MNU_CMESERVIÇO"), QStringLiteral("SERVIÇO"));
    menu(QStringLiteral("MNU_CMESERVIÇO_GESTOR"), QStringLiteral("GESTOR DE SERVIÇO"), MNU_CMESERVICO)->Click = [this] {
        MNU_CMESERVICO_GESTOR_Click();
    };
    menu(QStringLiteral("MNU_CMESERVIÇO_CONTRATO"), QStringLiteral("CONTRATO"), MNU_CMESERVICO)->Click = [this] {
        MNU_CMESERVICO_CONTRATO_Click();
    };
    const std::tuple<const char*, const char*, void (KORVANTE_FRMGERENCIADOR::*)()> manutencao[] = {
        {"MNU_CMESERVIÇO_ESTORNAR", "ESTORNAR", &KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_ESTORNAR_Click},
        {"MNU_CMESERVIÇO_MANUTENÇÃO", "MANUTENÇÃO", &KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_MANUTENCAO_Click},
        {"MNU_CMESERVIÇO_REIMPRESSAO", "REIMPRESSÃO", &KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_REIMPRESSAO_Click}};
    for (const auto& [nome, legenda, acao] : manutencao)
        menu(QString::fromUtf8(nome), QString::fromUtf8(legenda), MNU_CMESERVICO)->Click = [this, acao] { (this->*acao)(); };
    BtSair = criar<Botao>("BtSair", 10200, 7800, 1560, 600);
    BtSair->setText("&Sair");
    BtSair->Click = [this] { BtSair_Click(); };
    BTPOSICAOOS = criar<Botao>("BTPOSICAOOS", 120, 600, 1560, 600);
    BTPOSICAOOS->setText(QStringLiteral("Posição OS"));
    BTPOSICAOOS->Click = [this] { BTPOSICAOOS_Click(); };
}

void KORVANTE_FRMGERENCIADOR::BTPOSICAOOS_Click()
{
    trap("K-0312-00037", "BTPOSICAOOS_Click", [] { Registro::telaPorNome("KORVANTE_FRMPOSICAOOS").Show(true); });
}

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_GESTOR_Click()
{
    trap("", "MNU_CMESERVIÇO_GESTOR_Click", [] {
        G_CONTEXTO = QStringLiteral("GESTOR SERVIÇO");
        Registro::telaPorNome("KORVANTE_FRMGESTAOCOMERCIAL").Show(true);
    });
}

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_CONTRATO_Click()
{
    trap("K-0312-00023", "MNU_CMESERVIÇO_CONTRATO_Click",
         [] { Registro::telaPorNome("KORVANTE_FRMCONTRATO").Show(true); });
}

namespace {

void abrirManutencaoOs(const char* contexto)
{
    G_CONTEXTO = QString::fromUtf8(contexto);
    Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_SERVICO")).Show(true);
}

}  // namespace

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_ESTORNAR_Click()
{
    trap("K-0312-00025", "MNU_CMESERVIÇO_ESTORNAR_Click", [] { abrirManutencaoOs("ESTORNAR"); });
}

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_MANUTENCAO_Click()
{
    trap("K-0312-00027", "MNU_CMESERVIÇO_MANUTENÇÃO_Click", [] { abrirManutencaoOs("MANUTENÇÃO"); });
}

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_REIMPRESSAO_Click()
{
    trap("K-0312-00029", "MNU_CMESERVIÇO_REIMPRESSAO_Click", [] { abrirManutencaoOs("REIMPRESSÃO"); });
}

void KORVANTE_FRMGERENCIADOR::BtSair_Click()
{
    trap("", "BtSair_Click", [this] { Unload(); });
}

}  // namespace service
