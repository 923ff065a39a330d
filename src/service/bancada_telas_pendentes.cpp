#include "bancada_telas_pendentes.h"

#include "KORVANTE_FRMTECNICO.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

core::DescricaoTelaPendente orcamento()
{
    core::DescricaoTelaPendente d;
    d.nome = QStringLiteral("KORVANTE_FRMORCA_TECNICO");
    d.formulario = QStringLiteral("ORCA TECNICO");
    d.defineFormAtual = true;
    d.ociosoAoCarregar = QStringLiteral("NAO");
    d.codigoFormulario = QStringLiteral("544");
    return d;
}

}  // namespace

KORVANTE_FRMORCA_TECNICO_PENDENTE::KORVANTE_FRMORCA_TECNICO_PENDENTE() : core::TelaPendente(orcamento())
{
    BTVOLTAR = criar<Botao>("BTVOLTAR", 3720, 1560, 1560, 480);
    BTVOLTAR->setText(QStringLiteral("Orçamento"));
    BTVOLTAR->Click = [this] { BTVOLTAR_Click(); };
}

void KORVANTE_FRMORCA_TECNICO_PENDENTE::BTVOLTAR_Click()
{
    trap("K-0544-00014", "BTVOLTAR_Click", [this] {
        if (G_CONTEXTO_RECEBIDO != QLatin1String("TECNICO")) return;
        Unload();
        Registro::tela<KORVANTE_FRMTECNICO>().BTCANCELAR_Click();
    });
}

KORVANTE_FRMCTRLE_TECNICO_PENDENTE::KORVANTE_FRMCTRLE_TECNICO_PENDENTE()
    : core::TelaPendente([] {
          core::DescricaoTelaPendente d;
          d.nome = QStringLiteral("KORVANTE_FRMCTRLE_TECNICO");
          d.formulario = QStringLiteral("CTRLE DO TECNICO");
          return d;
      }())
{
    BTSTP = criar<Botao>("BTSTP", 3720, 1560, 1560, 480);
    BTSTP->setText(QStringLiteral("STP"));
    BTSTP->Click = [this] { BTSTP_Click(); };
}

void KORVANTE_FRMCTRLE_TECNICO_PENDENTE::BTSTP_Click()
{
    trap("", "BTSTP_Click", [] {
        G_CONTEXTO = QStringLiteral("TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTPECA")).Show(true);
    });
}

TelaPecasPendente::TelaPecasPendente(const core::DescricaoTelaPendente& descricao,
                                     std::initializer_list<const char*> rotulos)
    : core::TelaPendente(descricao)
{
    for (const char* r : rotulos) criarOculto<Rotulo>(QString::fromLatin1(r));
    BTVOLTAR = criar<Botao>("BTVOLTAR", 3720, 1560, 1560, 480);
    BTVOLTAR->setText(QStringLiteral("&Voltar"));
    BTVOLTAR->Click = [this] { BTVOLTAR_Click(); };
}

void TelaPecasPendente::INICIAR_TELA()
{
    trap("", "INICIAR_TELA", [this] { LBLPROCESSO->setText(QStringLiteral("INICIAR")); });
}

void TelaPecasPendente::BTVOLTAR_Click()
{
    trap("", "BTVOLTAR_Click", [this] {
        QString abridor;
        if (nomeTela() == QLatin1String("KORVANTE_FRMACESSO_STP")) {
            abridor = QStringLiteral("KORVANTE_FRMTECNICO");
        } else if (legenda(QStringLiteral("LBLcVDA")) == QLatin1String("10")) {
            abridor = QStringLiteral("KORVANTE_FRMSTPECA");
        } else if (legenda(QStringLiteral("LBLcVDA")) == QLatin1String("9") &&
                   legenda(QStringLiteral("LBLOPERACAO")) != QLatin1String("OSVDA-ENCERRADA")) {
            abridor = QStringLiteral("KORVANTE_FRMTECNICO");
        }
        if (!abridor.isEmpty()) Registro::telaPorNome(abridor).chamar(QStringLiteral("CARREGAR_GRIDOPEDIDO_TEMP"));
        Hide();
    });
}

void REGISTRAR_TELAS_PENDENTES_BANCADA()
{
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMORCA_TECNICO")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMORCA_TECNICO"),
                                   [] { return new KORVANTE_FRMORCA_TECNICO_PENDENTE; });

    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [] {
            core::DescricaoTelaPendente d;
            d.nome = QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE");
            d.formulario = QStringLiteral("ACESSO ESTOQUE SERVICO");
            d.ociosoAoCarregar = QStringLiteral("NÃO");
            d.rotuloContexto = QStringLiteral("LBLENTRFORM");
            return new TelaPecasPendente(d, {"LBLNRPEDIDO", "LBLcVDA", "LBLOS", "LBLIBM", "LBLOPERACAO"});
        });
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMACESSO_STP")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_STP"), [] {
            core::DescricaoTelaPendente d;
            d.nome = QStringLiteral("KORVANTE_FRMACESSO_STP");
            d.formulario = QStringLiteral("ACESSO STP");
            d.rotuloContexto = QStringLiteral("LBLENTRFORM");
            return new TelaPecasPendente(d, {"LBLNRPEDIDO", "LBLOS", "LBLCTRLINTERNO", "LBLSERIE", "LBLCODTEC",
                                             "LBLSIT_ITEM", "LBLCODPROD_DIV"});
        });

    auto pendente = [](const char* nome, const char* formulario) {
        core::DescricaoTelaPendente d;
        d.nome = QString::fromUtf8(nome);
        d.formulario = QString::fromUtf8(formulario);
        return d;
    };
    {
        core::DescricaoTelaPendente d = pendente("KORVANTE_FRMDOCTECNICO", "DOCTECNICO");
        d.defineFormAtual = true;
        d.codigoFormulario = QStringLiteral("81");
        core::REGISTRAR_TELA_PENDENTE(d);
    }
    {
        core::DescricaoTelaPendente d = pendente("KORVANTE_FRMLAUDO_TECNICO", "LAUDO TÉCNICO");
        d.codigoFormulario = QStringLiteral("274");
        core::REGISTRAR_TELA_PENDENTE(d);
    }
    {
        core::DescricaoTelaPendente d = pendente("KORVANTE_FRMFPRODUCAO_TECNICA", "FICHA PRODUCAO TECNICA");
        d.guardaContexto = true;
        d.rotuloContexto = QStringLiteral("LBLOUTROFORM");
        d.identidades = {{QStringLiteral("PRODUCAO TECNICO"), QStringLiteral("17302"),
                          QStringLiteral("CTRLE DO TECNICO-PRODUÇÃO")}};
        // its repair-sheet register is real already
        d.menus = {{QStringLiteral("MNU_CADFICHAREPARO"), QStringLiteral("CADASTRO FICHA DE REPARO"),
                    QStringLiteral("KORVANTE_FRMCADASTRO_FICHADEREPARO"), QStringLiteral("K-0326-00070")}};
        core::REGISTRAR_TELA_PENDENTE(d);
    }
    {
        core::DescricaoTelaPendente d = pendente("KORVANTE_FRMORDEMSERVIÇO", "DETALHE SERVIÇO");
        d.defineFormAtual = true;
        d.ociosoAoCarregar = QStringLiteral("NAO");
        d.codigoFormulario = QStringLiteral("23");
        core::REGISTRAR_TELA_PENDENTE(d);
    }
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                                   [] { return new KORVANTE_FRMCTRLE_TECNICO_PENDENTE; });
}

}  // namespace service
