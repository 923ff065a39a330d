#include "estrada.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/codigos.h"
#include "service/parts/documentos_pecas.h"
#include "support/oficina.h"

#include "platform/texto.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace estradas {

void Estrada::entrarComo(const QString& cus, const QString& usuario)
{
    janelaPrincipal(cus);
    core::Sessao s = core::SESSAO();
    s.USUARIO = usuario;
    s.cRSS = QStringLiteral("1");
    s.NASHA = QStringLiteral("1");
    core::DEFINIR_SESSAO(s);
}

void Estrada::entrarComoDemo()
{
    entrarComo(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    executar("UPDATE confmrd_derec SET DIAS_RMR = '90000'");
}

long long Estrada::posicao(long long os)
{
    return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["SPS"].inteiro();
}

long long Estrada::envioDoProtocolo(long long rmr)
{
    return consultar("SELECT nENVIO FROM derec_rmr_reldados WHERE RMR = ?", {rmr})["nENVIO"].inteiro();
}

receiving::DEREC_FRMPSS_RMR& Estrada::rmr(const QString& processo, long long numero)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
    auto& t = static_cast<receiving::DEREC_FRMPSS_RMR&>(*Registro::porNome(QStringLiteral("DEREC_FRMPSS_RMR")));
    escolherTexto(t, QStringLiteral("CMBSEL"), processo);
    digitar(t, QStringLiteral("TXTNUMERO"), QString::number(numero));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    return t;
}

service::KORVANTE_FRMTECNICO& Estrada::bancada(const QString& ctrl)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    auto& b = tela<service::KORVANTE_FRMTECNICO>();
    digitar(b, QStringLiteral("TXTNUMERO"), ctrl);
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    return b;
}

void Estrada::enviarAoLaboratorio(long long protocolo, const QString& setor)
{
    auto& t = rmr(QStringLiteral("RC00-ENVIAR MATERIAL LABORATORIO"), protocolo);
    ASSERT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    EXPECT_EQ(t.LBLPRC->text(), "97501");
    if (!setor.isEmpty()) EXPECT_EQ(t.CMBNOME_SETOR->text(), setor) << "the product's sector";
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + proximaChave(QStringLiteral("derec_rmr_posicao")) +
                      QStringLiteral(" GRAVADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envioDoProtocolo(protocolo)})["SPS"]
                  .inteiro(),
              200);
    clicar(t, QStringLiteral("BTSAIR"));
}

void Estrada::liberarParaBancada(long long protocolo, long long os)
{
    auto& t = rmr(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"), envioDoProtocolo(protocolo));
    EXPECT_EQ(t.LBLPRC->text(), "97505");
    ASSERT_EQ(t.LBLPROCESSO->text(), "LIBERAR");
    escolherTexto(t, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + QString::number(envioDoProtocolo(protocolo)) +
                      QStringLiteral(" LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO - OS ") +
                      QString::number(os) + QStringLiteral(" >> 201-AGUARDANDO TECNICO"));
    clicar(t, QStringLiteral("BTLIBERAR"));
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envioDoProtocolo(protocolo)})["SPS"]
                  .inteiro(),
              999);
    EXPECT_EQ(consultar("SELECT SPS FROM fiscal_lfrelretorno WHERE NR_OS = ?", {os})["SPS"].inteiro(), 505);
    clicar(t, QStringLiteral("BTSAIR"));
}

void Estrada::iniciarReparo(const QString& ctrl)
{
    auto& b = bancada(ctrl);
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

void Estrada::salvarNaBancada(service::KORVANTE_FRMTECNICO& b)
{
    if (b.LBLPROCESSO->text() == QLatin1String("INICIO")) {
        escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_INICIO);
        if (b.CHKTECNICO->Value() != 1) clicar(b, QStringLiteral("CHKTECNICO"));
    }
    const long long os = b.LBLOS->text().toLongLong();
    const long long antes = posicao(os);
    // the box that says what was saved names the status the save gives, known once it is saved;
    // every other box goes to the test's script
    struct Gravadas : ProvedorMensagens {
        RoteiroMensagens& roteiro;
        QString prefixo;
        std::vector<CaixaMensagem> vistas;
        Gravadas(RoteiroMensagens& r, long long nr)
            : roteiro(r), prefixo(QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 GRAVADA").arg(nr))
        {
        }
        int mostrar(const CaixaMensagem& c) override
        {
            if (!c.texto.startsWith(prefixo)) return roteiro.mostrar(c);
            vistas.push_back(c);
            return RESP_OK;
        }
    } gravadas(mensagens, os);
    definirProvedorMensagens(&gravadas);
    clicar(b, QStringLiteral("BtSalvar"));
    definirProvedorMensagens(&mensagens);
    const long long depois = posicao(os);
    if (depois == antes) {
        EXPECT_TRUE(gravadas.vistas.empty()) << "a save that moved nothing says it saved";
        return;
    }
    ASSERT_EQ(gravadas.vistas.size(), 1u) << "the save says what it wrote";
    EXPECT_EQ(gravadas.vistas[0].texto, service::registros::mensagemOsGravada(QString::number(os), "GRAVADA",
                                                                                QString::number(depois), {}));
    EXPECT_EQ(gravadas.vistas[0].estilo, INFORMACAO);
}

void Estrada::finalizarReparo(const QString& ctrl)
{
    auto& b = bancada(ctrl);
    clicar(b, QStringLiteral("BTREPARO"));
    escolher(b, QStringLiteral("CMBSOLUCAO"), b.CMBSOLUCAO->findText(QStringLiteral("TROCA DE CAPACITOR")));
    digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

long long Estrada::pedirPeca(const QString& nome, const QString& qtde)
{
    QString numero;
    // from the bench's start page, through its launcher panel
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    auto& b = tela<service::KORVANTE_FRMTECNICO>();
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                  [](Form& painel) { clicar(painel, QStringLiteral("BTSTP")); });
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMSTPECA"), [&](Form& pedido) {
        escolherTexto(pedido, QStringLiteral("CMBSEL"), QStringLiteral("NOVA"));
        telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [&](Form& j) {
            EXPECT_EQ(j.legenda(QStringLiteral("LBLNR_STP")), "NOVO") << "the request has no number yet";
            digitar(j, QStringLiteral("TXTPESQUISA"), nome);
            teclar(j, QStringLiteral("TXTPESQUISA"), 13);
            clicarGrade(j, QStringLiteral("GRIDESTOQUE"), 1, 2);
            digitar(j, QStringLiteral("TXTQTDE"), qtde);
            clicar(j, QStringLiteral("BTCONFIRMAR"));
            clicar(j, QStringLiteral("BTVOLTAR"));
        });
        clicar(pedido, QStringLiteral("BtSalvar"));
        numero = proximaChave(QStringLiteral("osvda_stp"));
        mensagens.esperar(service::MSG_STP_GRAVADO(numero.toLongLong(), service::SPS_PEDIDO_GRAVADO.valor()));
        clicar(pedido, QStringLiteral("BtConcluir"));
        clicar(pedido, QStringLiteral("BTSAIR"));
    });
    clicar(b, QStringLiteral("BTCTRLETECNICO"));
    clicar(b, QStringLiteral("BTSAIR"));
    EXPECT_EQ(consultar("SELECT SPS FROM osvda_stp WHERE NR_STP = ?", {numero.toLongLong()})["SPS"].inteiro(), 120);
    return numero.toLongLong();
}

void Estrada::retirarDoPedido(const QString& ctrl, long long stp, const QString& nome, const QString& qtde)
{
    auto& b = bancada(ctrl);
    clicar(b, QStringLiteral("BtRetirar"));
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_STP"), [&](Form& r) {
        digitar(r, QStringLiteral("TXTPESQUISA"), nome);
        teclar(r, QStringLiteral("TXTPESQUISA"), 13);
        auto* g = r.controleComo<Grade>(QStringLiteral("GRIDESTOQUE"));
        int linha = 1;
        while (linha < g->Rows() && g->TextMatrix(linha, 3) != QString::number(stp)) ++linha;
        ASSERT_LT(linha, g->Rows()) << "the request " << stp << " is listed";
        clicarGrade(r, QStringLiteral("GRIDESTOQUE"), linha, 2);
        digitar(r, QStringLiteral("TXTQTDE"), qtde);
        clicar(r, QStringLiteral("BTCONFIRMAR"));
        clicar(r, QStringLiteral("BTVOLTAR"));
    });
    clicar(b, QStringLiteral("BTSTP"));
    esperarVendaDaRetirada(b);
    clicar(b, QStringLiteral("BTENCERRARPEDIDO"));
    clicar(b, QStringLiteral("BTSAIR"));
}

void Estrada::esperarVendaDaRetirada(service::KORVANTE_FRMTECNICO& b)
{
    const long long sps = b.visivel(QStringLiteral("BTSTP")) ? 131 : 120;
    QStringList pecas;
    for (auto r = consultar("SELECT COALESCE(NULLIF(P.CODIGO, ''), I.CODPROD) AS C, "
                            "COALESCE(NULLIF(P.NOME_PRODUTO, ''), P.DESCRICAO_PRODUTO, '') AS N, I.QTDE "
                            "FROM zxtemp_osvda_arqpedido I LEFT JOIN sis_produto P ON P.CODPROD = I.CODPROD "
                            "WHERE I.PedServ = ? AND I.SIT_REG = 'E' ORDER BY I.ITEM, I.IDpPedServ",
                            {b.LBLPedSERV->text().toLongLong()});
         !r.eof(); r.moveNext())
        pecas << QStringLiteral("%1 %2 (%3 PCS)")
                     .arg(r["C"].texto(), r["N"].texto(), plataforma::texto::textoNumero(r["QTDE"].decimal()));
    mensagens.esperar(QStringLiteral("PEDIDO DE PEÇAS NR >>>> %1 GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO %2 - "
                                     "STATUS >> %3-%4 >> %5")
                          .arg(proximaChave(QStringLiteral("osvda")), b.LBLOS->text())
                          .arg(sps)
                          .arg(oficina::textoStatus(sps), pecas.join(QStringLiteral(" ; "))),
                      plataforma::ui::INFORMACAO);
}

}  // namespace estradas
