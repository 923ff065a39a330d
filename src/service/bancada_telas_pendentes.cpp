#include "bancada_telas_pendentes.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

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
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMTECNICO")).chamar(QStringLiteral("CARREGAR_GRIDOPEDIDO_TEMP"));
        Hide();
    });
}

void REGISTRAR_TELAS_PENDENTES_BANCADA()
{
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMACESSO_STP")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_STP"), [] {
            core::DescricaoTelaPendente d;
            d.nome = QStringLiteral("KORVANTE_FRMACESSO_STP");
            d.formulario = QStringLiteral("ACESSO STP");
            d.rotuloContexto = QStringLiteral("LBLENTRFORM");
            return new TelaPecasPendente(d, {"LBLNRPEDIDO", "LBLOS", "LBLCTRLINTERNO", "LBLSERIE", "LBLCODTEC",
                                             "LBLSIT_ITEM", "LBLCODPROD_DIV"});
        });
}

void REGISTRAR_TELAS_PENDENTES_MESA()
{
    struct Pendente {
        const char* nome;
        const char* formulario;
        const char* rotuloContexto;  // the label that keeps the received context (nullptr: none)
    };
    static const Pendente PENDENTES[] = {
        {"KORVANTE_FRMLAUDOTECNICO", "LAUDO TECNICO OS", "LBLENTRFORN"},
        {"KORVANTE_FRMCTRLE_PECA_SUPERVISOR", "CTRL PECA SUPERVISOR", nullptr},
        {"KORVANTE_FRMCSTA_FICHAENTRADA", "CONSULTA FICHA ENTRADA", nullptr},
        {"CTRLEPROD_FRMCTRLEPF", "CTRLEPF", "LBLOUTROFORM"},
        {"KORVANTE_FRMCMER_SERVICO", "CMER SERVIÇO", "LBLCMER"},
        {"COMPRA_FRMSOLICITACOMPRA", "SOLICITAÇÃO DE COMPRA", nullptr},
    };
    for (const Pendente& p : PENDENTES) {
        core::DescricaoTelaPendente d;
        d.nome = QString::fromLatin1(p.nome);
        d.formulario = QString::fromUtf8(p.formulario);
        d.guardaContexto = true;
        if (p.rotuloContexto) d.rotuloContexto = QString::fromLatin1(p.rotuloContexto);
        core::REGISTRAR_TELA_PENDENTE(d);
    }
}

}  // namespace service
